/*
 * Declares the card that shows one hero and raises it. The card shares the hero with its owner and
 * reads prices, stock and the lucky star from the role model at the time of use, so it keeps no
 * copies that could go stale. Listeners are added on activation, and the list that shows the cards
 * can give one a new hero at any time through SetInfo.
 */
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include <boost/describe/class.hpp>

#include "core/data/Item.h"
#include "core/data/JsonValue.h"
#include "game/RoleModel.h"
#include "game/rules/role/Hero.h"
#include "game/rules/tables/SysRole.h"
#include "game/rules/tables/SysStar.h"
#include "home/cards/StarRow.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/controls/ProgressBar.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/motion/Transition.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

/// The big hero card, from which the hero is raised: star-up, breakthrough and rebirth.
class HeroItem final : public UIComponent {
public:
    void SetView(Component* component) override;
    /// Takes an owned hero, or a placeholder for one that the player lacks.
    HeroItem& SetInfo(std::shared_ptr<Hero> hero);
    // Does nothing without a hero, so whatever the card showed before stays on it.
    void Fresh() const;

private:
    // What the buttons offer, passed to viewCtr; Nothing is for a top-star hero with no rebirths
    // left.
    enum class Offer { StarUp, Breakthrough, Relive, Nothing };
    // How the progress part looks, passed to proCtr. NotReady covers too few stones as well as too
    // little money.
    enum class Readiness { NotReady, Ready, TopStar };

    void OnActivate() override;
    void OnFindHero(int sysId) const;
    void OnItemsChange(const JsonValue&) const { FreshPro(); }
    void OnRoleChange(const JsonValue& data) const;

    void FreshUp() const;
    void FreshStar() const;
    void FreshPro() const;
    double SkillValue() const;
    // Reads `cfg` without a test, so callers must have made sure that there is a hero.
    bool IsLuckyStar() const { return cfg->sysId == roleModel->main.luckyStar; }
    // Empty when nothing is to be paid, be it for lack of a price, a price of zero or a waived
    // one.
    std::optional<Item> ShownPrice(const SysStar& next) const;
    /// Says so in a tip when the player holds too little.
    bool Holds(int sysId, int amount, std::string_view shortage) const;

    void OnStarUp();
    void OnBreak();
    void OnRelive();
    void OnBonds() const;
    // Both tasks send a request and celebrate only if it succeeds.
    Task<> UpStar();
    Task<> ReLive();
    void Celebrate() const;

    Button* starUpBtn{};
    Button* breakBtn{};
    Button* liveBtn{};
    Button* jibanBtn{};
    Button* pBtn{};
    Controller* viewCtr{};
    Controller* proCtr{};
    Controller* lvCtr{};
    Component* lineCom{};
    ProgressBar* starUpPro{};
    TextField* liveText{};
    TextField* rank{};
    TextField* name{};
    TextField* star{};
    TextField* titleText{};
    TextField* up{};
    TextField* handUp{};
    // Played when the hero list points this card out; `raised` follows a star-up or a rebirth.
    Transition* force{};
    Transition* raised{};
    RoleModel* roleModel{};
    // Set together with `cfg` in SetInfo. `info` may be set while `cfg` is null, but not the other
    // way round.
    std::shared_ptr<Hero> info;
    const SysRole* cfg = nullptr;
    StarRow starRow;

    BOOST_DESCRIBE_CLASS(HeroItem, (UIComponent), (), (),
                         (starUpBtn, breakBtn, liveBtn, jibanBtn, pBtn, viewCtr, proCtr, lvCtr, lineCom, starUpPro,
                          liveText, rank, name, star, titleText, up, handUp, force, raised, roleModel))
};

}  // namespace tavrelle
