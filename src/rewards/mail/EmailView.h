/*
 * Declares the mailbox screen, which shows a copy of the model's mail list and renews it as mail
 * events arrive.
 */
#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "game/rules/role/Email.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "rewards/mail/EmailModel.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The mailbox. Opening it polls for new mail.
class EmailView final : public UIComponent {
public:
    static void ShowView() { UIManager::PushView<EmailView>(PkgName::Main, ComName::Email); }

private:
    void OnCreate() override;
    void OnActivate() override;
    // Serves both the add and the list event; the whole list is read again, so the event's data is
    // not needed.
    void OnEmailAddChange(const JsonValue& /*data*/) { FreshEmailList(); }
    void OnEmailDeleteChange(const JsonValue& ids);
    void FreshEmailList();
    void FreshList() const;
    Task<> GetAll() const;

    Button *backBtn{}, *allGetBtn{};
    List* list{};
    /// Page 0 for an empty mailbox.
    Controller* viewCtr{};
    EmailModel* emailModel{};

    // Shares its mails with the model, so a record overwritten in place is seen here too.
    std::vector<std::shared_ptr<Email>> datas;

    BOOST_DESCRIBE_CLASS(EmailView, (UIComponent), (), (), (backBtn, allGetBtn, list, viewCtr, emailModel))
};

}  // namespace tavrelle
