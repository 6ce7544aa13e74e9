#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// Says that there is a newer version. The login goes on beside it.
class UpdateAppView final : public UIComponent {
public:
    /// Shows nothing unless `version` is newer than this build's.
    static void ShowView(const std::string& version, const std::string& url);

private:
    void OnCreate() override;
    void Fresh() const;

    Controller* viewCtr{};
    TextField* desc{};
    Button *updateBtn{}, *okBtn{}, *closeBtn{};

    std::string newVerison, openUrl;

    BOOST_DESCRIBE_CLASS(UpdateAppView, (UIComponent), (), (), (viewCtr, desc, updateBtn, okBtn, closeBtn))
};

}  // namespace tavrelle
