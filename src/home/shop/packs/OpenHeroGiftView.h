/*
 * Declares the hero pack screen as an `OpenGiftView` whose choices, cells and preview come from
 * the overrides below.
 */
#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "core/data/JsonValue.h"
#include "home/heroes/HeroItem.h"
#include "home/shop/packs/OpenGiftView.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// Opens hero packs, each for the souls of a hero that the player chooses.
class OpenHeroGiftView final : public OpenGiftView {
public:
    static void ShowView() { UIManager::PushView<OpenHeroGiftView>(PkgName::Main, ComName::OpenHeroGift); }

    OpenHeroGiftView();
    // Public because `OpenHeroItem` calls it on a tap. It changes what the widgets show but no
    // field of this view, hence `const`.
    void SelectHero(int sysId) const;

private:
    void OnCreate() override;
    void OnActivate() override;
    // The payload is ignored, so the choices are refreshed whatever the change was.
    void OnHeroesChange(const JsonValue&) const { FreshChoices(); }

    std::vector<int> ChoicesOf(int packId) const override;
    void DrawChoice(Component* cell, int sysId) override;
    void ShowChoice(int sysId) override { SelectHero(sysId); }

    Component* selectCom{};
    // Null until `OnCreate` adds the component to `selectCom`; this class never deletes it.
    HeroItem* heroItem = nullptr;

    BOOST_DESCRIBE_CLASS(OpenHeroGiftView, (OpenGiftView), (), (), (selectCom))
};

}  // namespace tavrelle
