#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "game/rules/role/Email.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "rewards/mail/EmailController.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// A mail with its attachments. It can be deleted once they have been taken.
class EmailItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    EmailItem& SetData(std::shared_ptr<Email> mail);
    void Fresh();

private:
    Task<> OnGet() const;
    void OnDelete() const { EmailController::DeleteEmails({email->id}); }

    TextField* desc{};
    List* itemList{};
    Button *getBtn{}, *deleteBtn{};
    Controller* takenCtr{};

    std::shared_ptr<Email> email;
    /// As they were drawn: a push may change the mail's own list between two drawings.
    std::vector<Item> attachments;

    BOOST_DESCRIBE_CLASS(EmailItem, (UIComponent), (), (), (desc, itemList, getBtn, deleteBtn, takenCtr))
};

}  // namespace tavrelle
