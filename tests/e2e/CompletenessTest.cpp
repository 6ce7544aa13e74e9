/*
 * Checks that the shipped layouts and sounds hold what the code asks for by name. A tour of the
 * screens hands what is on the stage to Inspect, and Make does the same for views and cells built
 * directly. Inspect gathers the fields left unset in one set, which is compared once at the end
 * with the few that may be missing, so every visit and every Make has to come before that. The
 * sounds are loaded one by one, apart from all this.
 */
#include <set>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "account/adverts/ADConfirmView.h"
#include "account/channels/OhayooInfoView.h"
#include "account/forms/PasswordView.h"
#include "account/forms/SignInView.h"
#include "account/login/AgeTipView.h"
#include "account/login/LoginTapView.h"
#include "account/login/LoginView.h"
#include "account/login/UpdateAppView.h"
#include "battle/arena/RecordItem.h"
#include "battle/bosses/BossResetView.h"
#include "battle/bosses/BossTeamHeroItem.h"
#include "battle/bosses/BossTeamItem.h"
#include "core/assets/Loader.h"
#include "core/audio/Sound.h"
#include "core/models/PointerField.h"
#include "home/claims/MakeUpView.h"
#include "home/dispatch/dungeons/SpeedUpConfirmView.h"
#include "home/heroes/NewHeroView.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Stage.h"
#include "rewards/daily/BallView.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "ui/dialogs/ConfirmView.h"
#include "ui/dialogs/ExitView.h"
#include "ui/dialogs/LoadingView.h"
#include "ui/dialogs/SingleConfirmView.h"
#include "ui/dialogs/TipConfirmView.h"
#include "ui/dialogs/TipWindow.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"
#include "ui/views/UIComponent.h"

namespace tavrelle {

namespace {

namespace {

/// A page that the code selects and a layout lacks is logged, and so fails any test that comes by.
class CompletenessTest : public GameTest {
protected:
    // The name comes from the object's own class, not from the base class that declares the field.
    // A field shared by several kinds of row is thus reported for just the kind that lacks it, as
    // with "RankItem::lookBtn".
    void Inspect(const UIComponent& bound) {
        const std::string className = SimpleName(typeid(bound));
        for (const auto& field : bound.ElementFields()) {
            // The window frame, which any view may have.
            if (!field.IsSet() && !field.name.starts_with('_'))
                unbound.insert(fmt::format("{}::{}", className, field.name));
        }
    }

    void InspectCellsOf(const Component& parent) {
        // The cast is unchecked: whatever a component on the stage carries as data has to be a
        // UIComponent. A component without data is passed over, but its children are still
        // searched.
        if (parent.data) Inspect(*static_cast<UIComponent*>(parent.data.get()));
        for (const auto& child : parent.Children()) {
            if (const auto* component = dynamic_cast<Component*>(child.get())) InspectCellsOf(*component);
        }
    }

    // Two searches, as bound objects are reached in two ways: cells through the data of their
    // component, at any depth, and views through the manager, by the name of a direct child of the
    // root. A child that the manager does not know as a view gives null and is skipped.
    void InspectStage() {
        InspectCellsOf(Stage::Root());
        for (const auto& view : Stage::Root().Children()) {
            if (const UIComponent* bound = UIManager::GetViewClass(view->name)) Inspect(*bound);
        }
    }

    /// For what the tour does not come by.
    template <class T>
    void Make(const char* pkgName, const char* comName) {
        // Inspected as soon as it is bound, so no tap or login has to lead there.
        Inspect(UIManager::GetGComponentAndBindComponent<T>(&Stage::Root(), pkgName, comName));
    }

    // Shared by all visits of a test. A cell that is met a hundred times leaves one entry, and the
    // sorted order lets the expectation list the names alphabetically.
    std::set<std::string> unbound;
};

TEST_F(CompletenessTest, EveryViewAndCellFindsItsMembersInTheShippedLayouts) {
    Play();
    Edit(Tour::MakeVeteran);
    Tour tour(*driver);
    // The inspection runs inside the visit, while the stop's screen is on the stage.
    for (const Tour::Stop& stop : Tour::Stops()) tour.Visit(stop, [this] { InspectStage(); });

    Make<LoginTapView>(PkgName::Login, ComName::LoginTap);
    Make<LoginView>(PkgName::Login, ComName::Login);
    Make<SignInView>(PkgName::Login, ComName::SignIn);
    Make<PasswordView>(PkgName::Login, ComName::Password);
    Make<AgeTipView>(PkgName::Login, ComName::AgeTip);
    Make<UpdateAppView>(PkgName::Common, ComName::UpdateApp);
    Make<OhayooInfoView>(PkgName::Common, "OhayooInfo");
    Make<ADConfirmView>(PkgName::Common, ComName::ADConfirm);
    Make<SingleConfirmView>(PkgName::Common, ComName::SingleConfirm);
    Make<TipConfirmView>(PkgName::Common, ComName::TipConfirm);
    Make<ConfirmView>(PkgName::Common, ComName::Confirm);
    Make<TipWindow>(PkgName::Common, ComName::TipWindow);
    Make<ExitView>(PkgName::Common, ComName::Exit);
    Make<LoadingView>(PkgName::Common, ComName::Loading);
    Make<BossResetView>(PkgName::Common, ComName::BossReset);
    Make<NewHeroView>(PkgName::Main, ComName::NewHero);
    Make<MakeUpView>(PkgName::Main, ComName::MakeUp);
    Make<BallView>(PkgName::Main, ComName::Ball);
    Make<SpeedUpConfirmView>(PkgName::Main, ComName::SpeedUpConfirm);
    Make<BossTeamItem>(PkgName::Main, "BossTeamItem");
    Make<BossTeamHeroItem>(PkgName::Main, "BossTeamHeroItem");
    Make<RecordItem>(PkgName::Main, "RecordItem");

    // Optional: what a shared base class has, and this kind of card, row or playback does without.
    EXPECT_THAT(unbound, testing::ElementsAre("BossItem::button", "BossItem::pBtn", "BossItem::viewCtr",
                                              "FightTestView::resText", "FightTestView::verdict",
                                              "FightTestView::verdictIn", "FightTestView::viewCtr", "RankItem::lookBtn",
                                              "TestBossItem::button", "TestBossItem::viewCtr"));
}

TEST_F(CompletenessTest, EverySoundIsShipped) {
    Start();
    Texts names{"Click", Sound::kMusic, Sound::kClaim, Sound::kDraw, Sound::kHero, Sound::kStarUp};
    // The strikes are numbered from 1, HammerImpact1 to HammerImpact15, which with the six names
    // above makes 21 clips. A missing clip is reported by its name, and the rest are still tried.
    for (int strike = 1; strike <= 15; ++strike) names.push_back(fmt::format("HammerImpact{}", strike));
    for (const std::string& name : names) EXPECT_NE(Loader::LoadAsset<AudioClip>(name), nullptr) << name;
}

}  // namespace

}  // namespace

}  // namespace tavrelle
