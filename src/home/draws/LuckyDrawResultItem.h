#pragma once

#include <boost/describe/class.hpp>

#include "core/time/TimerClock.h"
#include "game/rules/role/Records.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// One thing that was drawn: a resource or a hero, which pops in when its turn comes.
class LuckyDrawResultItem final : public UIComponent {
public:
    static constexpr float kRevealInterval = 0.25F;
    /// The index of a cell that is simply there.
    static constexpr int kAtOnce = -1;

    void SetView(Component* component) override;
    /// Hides the cell until its turn. With `showNewHero`, a hero then makes its entrance.
    LuckyDrawResultItem& SetIndex(int index, bool showNewHero);
    LuckyDrawResultItem& SetInfo(const LuckyDrawItem& item);
    void Fresh() const;
    /// The new-hero presentation, with the sound that goes with it: what a hero's cell does when it pops in.
    static void Welcome(const LuckyDrawItem& hero);

private:
    /// The sound with which the item pops in.
    static void PlaySoundOf(const LuckyDrawItem& item);

    void PopIn() const;
    void FreshHero() const;
    void FreshResource() const;
    void Describe() const;

    Transition* t0{};
    Controller* viewCtr{};
    Button* itemCom{};
    Controller *itemViewCtr{}, *kindCtr{}, *viewCtrTrans{};
    TextField *title{}, *num{};
    Component *heroCom{}, *lineCom{};
    Controller* lvCtr{};
    TextField *heroName{}, *rank{};
    LuckyDrawItem info;
    /// The wait for the cell's turn to pop in, and whether a hero then makes its entrance.
    TimerClock turn;
    bool newHero = false;

    BOOST_DESCRIBE_CLASS(LuckyDrawResultItem, (UIComponent), (), (),
                         (t0, viewCtr, itemCom, itemViewCtr, kindCtr, viewCtrTrans, title, num, heroCom, lineCom, lvCtr,
                          heroName, rank))
};

}  // namespace tavrelle
