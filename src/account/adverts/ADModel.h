#pragma once

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "core/models/BaseModel.h"

namespace tavrelle {

/// The weights of the two advert networks.
struct Ad {
    int csj = 1, yhl = 1;
};
BOOST_DESCRIBE_STRUCT(Ad, (), (csj, yhl))

/// Hands the server's advert weights on to the Android side.
class ADModel final : public BaseModel {
public:
    Ad main;

private:
    void RegisterListeners() override;
    void OnAdChange(const JsonValue& data);

    BOOST_DESCRIBE_CLASS(ADModel, (BaseModel), (), (), ())
};

}  // namespace tavrelle
