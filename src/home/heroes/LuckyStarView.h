#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "game/rules/role/Hero.h"
#include "home/heroes/HeroItem.h"
#include "home/heroes/StoneCountView.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/motion/Controller.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// Where the player picks the week's lucky star, the one hero whose stars cost no currency.
class LuckyStarView final : public StoneCountView {
public:
    static void ShowView() { UIManager::PushView<LuckyStarView>(PkgName::Main, ComName::LuckyStar); }

    /// Previews the hero on the big card.
    std::shared_ptr<Hero> SelectHero(int sysId) const;

private:
    enum class Page { Choosing, Chosen };

    void OnCreate() override;
    void OnActivate() override;
    void OnRoleChange(const JsonValue& data);
    void OnHeroesChange(const JsonValue&) const { list->SetNumItems(choices.size()); }

    void FreshUI();
    Task<> Redeal();
    Task<> Choose();

    Button *backBtn{}, *helpBtn{}, *freshBtn{}, *okBtn{};
    List* list{};
    Component* selectCom{};
    TextField* selectText{};
    Controller* viewCtr{};

    HeroItem* heroItem = nullptr;
    /// The deal as the list shows it.
    std::vector<int> choices;

    BOOST_DESCRIBE_CLASS(LuckyStarView, (StoneCountView), (), (),
                         (backBtn, helpBtn, freshBtn, okBtn, list, selectCom, selectText, viewCtr))
};

}  // namespace tavrelle
