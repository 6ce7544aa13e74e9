#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "core/models/BaseModel.h"
#include "game/rules/role/Email.h"

namespace tavrelle {

/// The client's mirror of the mailbox. Its records are overwritten in place, so the rows that show them stay current.
class EmailModel final : public BaseModel {
public:
    /// Mail that is not done comes first; older mail before newer.
    std::vector<std::shared_ptr<Email>> GetList() const;
    /// The mails that are not done.
    int GetPointNum() const;
    std::vector<std::string> AllCanGetEmailIds() const;
    std::vector<std::string> AllCanDeleteEmailIds() const { return IdsWhere(&Email::IsDone); }
    bool HasUnGetEmail() const;
    bool HasInvalidEmail() const { return !AllCanDeleteEmailIds().empty(); }

private:
    void RegisterListeners() override;
    void OnList(const JsonValue& data);
    void OnAdd(const JsonValue& data);
    void OnUpdate(const JsonValue& data);
    void OnDelete(const JsonValue& data);
    std::vector<std::string> IdsWhere(const std::function<bool(const Email&)>& holds) const;

    std::map<std::string, std::shared_ptr<Email>> emailDict;

    BOOST_DESCRIBE_CLASS(EmailModel, (BaseModel), (), (), ())
};

}  // namespace tavrelle
