#pragma once

#include <cstddef>

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "game/RoleModel.h"
#include "home/heroes/StoneCountView.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// The roster: every hero that the player owns, and a button that finds those ready for their next star.
class HeroView final : public StoneCountView {
public:
    static void ShowView() { UIManager::PushView<HeroView>(PkgName::Main, ComName::Hero); }

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnHeroesChange(const JsonValue&) { FreshUpHeroes(); }

    void NextSortType();
    void Sort();
    void FreshUpHeroes();
    void Find();
    void FlashTarget() const;
    void OnScrollEnd();

    List* list{};
    Button *sortBtn{}, *findBtn{}, *backBtn{};
    Component* redPoint{};

    int sortType = 0;
    RoleModel::Heroes heroes;
    /// The heroes that are ready, in the order in which they are found, and the next of them.
    RoleModel::Heroes upHeroes;
    std::size_t upIndex = 0;
    /// The place in `heroes` of the one being found, or -1.
    int targetIndex = -1;
    bool isScroll = false;
    bool isFind = false;

    BOOST_DESCRIBE_CLASS(HeroView, (StoneCountView), (), (), (list, sortBtn, findBtn, backBtn, redPoint))
};

}  // namespace tavrelle
