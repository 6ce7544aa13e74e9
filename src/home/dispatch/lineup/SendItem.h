#pragma once

#include <boost/describe/class.hpp>

#include "core/data/GameEvent.h"
#include "home/cards/HeroCell.h"
#include "platform/widgets/motion/Controller.h"

namespace tavrelle {

/// A candidate in the lineup picker, dimmed while it is chosen or busy elsewhere.
class SendItem final : public HeroCell {
public:
    void Fresh() const override;

private:
    void OnActivate() override { Listen(GameEvent::sendChange, &SendItem::OnSendChange); }
    void OnSendChange(int sysId) const;
    void OnTap() const override;

    Controller* viewCtr{};

    BOOST_DESCRIBE_CLASS(SendItem, (HeroCell), (), (), (viewCtr))
};

}  // namespace tavrelle
