/*
 * Paints the big hero card and carries out what its buttons ask for. SetInfo stores the hero with
 * its table row, and Fresh paints from both; item changes repaint only the progress part. A click
 * on star-up or breakthrough checks the stones and usually asks for confirmation, then both end in
 * UpStar, which checks again before sending the request. Rebirth goes its own way through ReLive.
 * A successful response leads to Celebrate, which repaints the whole card.
 */
#include "home/heroes/HeroItem.h"

#include <cstdint>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "core/audio/Sound.h"
#include "core/data/GameEvent.h"
#include "core/text/FormulaExtension.h"
#include "core/text/StringExtension.h"
#include "game/RoleController.h"
#include "game/rules/tables/SysGlobal.h"
#include "game/rules/tables/SysResource.h"
#include "home/cards/HeroTexts.h"
#include "platform/engine/run/Action.h"
#include "platform/widgets/text/Align.h"
#include "platform/widgets/tree/Stage.h"
#include "platform/widgets/tree/Widget.h"
#include "ui/dialogs/SingleConfirmView.h"
#include "ui/dialogs/TipConfirmView.h"

namespace tavrelle {

namespace {

constexpr int kFirstStarPiece = 6;
constexpr float kBondBubbleWidth = 260;
constexpr float kBondLineHeight = 60;

std::string PriceText(const Item& price) {
    if (price.sysId == SysResourceController::GetGoldSysId())
        return StringExtension::Gold(fmt::format("{0}金币", price.num));
    if (price.sysId == SysResourceController::GetDiaSysId())
        return StringExtension::BlueDia(fmt::format("{0}钻石", price.num));
    // Any price that is in neither gold nor diamonds is worded as jade.
    return StringExtension::BlueSea(fmt::format("{0}玉石", price.num));
}

void Confirm(Widget* button, const std::string& cost, const char* question, Action action) {
    SingleConfirmView::ShowWarn(button, "需要消耗\n" + cost + question, std::move(action), PopupDirection::Up);
}

}  // namespace

void HeroItem::SetView(Component* component) {
    UIComponent::SetView(component);
    AutoBindGObject(lineCom);
    starRow.Bind(*view, kFirstStarPiece);
    starUpBtn->onClick.Add([this] { OnStarUp(); });
    breakBtn->onClick.Add([this] { OnBreak(); });
    liveBtn->onClick.Add([this] { OnRelive(); });
    jibanBtn->onClick.Add([this] { OnBonds(); });
}

HeroItem& HeroItem::SetInfo(std::shared_ptr<Hero> hero) {
    // Looks the row up before the move on the next line, which leaves `hero` empty. Without a
    // hero, or without a row for it, `cfg` is null, and that is what the other methods test.
    cfg = hero ? SysRoleController::GetBySysId(hero->sysId) : nullptr;
    info = std::move(hero);
    return *this;
}

void HeroItem::Fresh() const {
    // Past this check `info` is set too, since `cfg` is only ever found through a hero. FreshUp
    // and FreshStar rely on it and do not check again.
    if (!cfg) return;
    jibanBtn->SetVisible(cfg->HasJbs());
    pBtn->SetTitle(cfg->GetProperty());
    name->SetText(cfg->name);
    name->SetColor(HeroTexts::NameColor(cfg, roleModel->main));
    star->SetText(cfg->star);
    titleText->SetText(cfg->title);
    // Qualities count from 1 and pages from 0, so quality 1 selects page 0.
    lvCtr->SetSelectedIndex(cfg->quality - 1);
    rank->SetText(HeroTexts::Rank(*cfg));
    FreshUp();
    FreshStar();
    FreshPro();
}

void HeroItem::OnActivate() {
    Listen(GameEvent::findHero, &HeroItem::OnFindHero);
    Listen(GameEvent::itemsChange, &HeroItem::OnItemsChange);
    Listen(GameEvent::roleChange, &HeroItem::OnRoleChange);
}

void HeroItem::OnFindHero(int sysId) const {
    // The event reaches each listening card, so a card answers only to its own hero's id.
    if (cfg && cfg->sysId == sysId) force->Play();
}

void HeroItem::OnRoleChange(const JsonValue& data) const {
    // Of all the role's changes, only a new lucky star can alter what this handler repaints.
    if (JsonDataExtension::ContainKey(data, "luckyStar")) name->SetColor(HeroTexts::NameColor(cfg, roleModel->main));
}

void HeroItem::FreshUp() const {
    if (cfg->quality != Quality::kSpecial) return up->SetText(cfg->GetUpDesc().empty() ? "" : "up:" + cfg->GetUpDesc());
    up->SetText(cfg->skillDesc);
    // Fills the placeholder `v` in the skill text set just above, so the text has to be there
    // first.
    up->SetVar("v", FormulaExtension::General(SkillValue()));
}

void HeroItem::FreshStar() const {
    liveText->SetVisible(info->live > 0);
    liveText->SetText(HeroTexts::Rebirths(*info));
    starRow.Show(info->star);
}

void HeroItem::FreshPro() const {
    // Tested here as well as in Fresh, because an itemsChange event calls this method directly and
    // may find a card without a hero.
    if (!cfg) return;
    handUp->SetText("挂机奖励倍率:" + FormulaExtension::General(info->GetRadio()));
    const SysStar* next = info->NextStar();
    // Holding 12 soul stones when the next star takes 20 shows both numbers. At the top star there
    // is no goal, so only the number held is shown, and the maximum of 1 just gives the bar a
    // valid range.
    starUpPro->SetTitleType(next ? ProgressTitle::ValueAndMax : ProgressTitle::Value);
    starUpPro->SetMax(next ? next->soul : 1);
    starUpPro->SetValue(roleModel->GetItemNum(cfg->soulId));
    if (!next) {
        // Without a next star the card can only offer a rebirth, and only while the hero has had
        // fewer than the configured maximum.
        viewCtr->Select(info->live < SysGlobalController::main().reLiveMaxNum ? Offer::Relive : Offer::Nothing);
        return proCtr->Select(Readiness::TopStar);
    }
    const auto price = ShownPrice(*next);
    // No price counts as paid. Otherwise the hero must pass CanUpStar and the player must also be
    // able to pay.
    const bool ready = roleModel->CanUpStar(*info) && (!price || roleModel->IsCost(price->sysId, price->num));
    // A star count that is a whole multiple of kStarsPerTier closes a tier, so the next step is a
    // breakthrough.
    viewCtr->Select(info->star % kStarsPerTier == 0 ? Offer::Breakthrough : Offer::StarUp);
    proCtr->Select(ready ? Readiness::Ready : Readiness::NotReady);
}

/// The number in a special hero's skill text.
double HeroItem::SkillValue() const {
    // Without a table row for the earned stars the ratio is 0, so the two idle-reward heroes show
    // 0 instead of failing.
    const SysStar* level = SysStarController::GetByStar(info->GetEarnStar());
    const double ratio = level ? level->ratio : 0;
    if (cfg->sysId == SpecialHero::kIdleDiamonds) return ratio * RoleModel::baseDia;
    if (cfg->sysId == SpecialHero::kIdleGold) return ratio * RoleModel::baseGold;
    // Other special heroes grow in a straight line: at 2 percent per star, 5 earned stars give 10.
    return static_cast<double>(info->GetEarnStar()) * SpecialHero::PercentPerStar(cfg->sysId);
}

/// What the card asks for the next star. The lucky star goes free, unless it is a special hero.
std::optional<Item> HeroItem::ShownPrice(const SysStar& next) const {
    const auto price = next.PriceFor(cfg->quality);
    const bool waived = IsLuckyStar() && cfg->quality != Quality::kSpecial;
    // A price of zero counts as no price, which lets OnStarUp go ahead without asking.
    return price && price->num > 0 && !waived ? price : std::nullopt;
}

bool HeroItem::Holds(int sysId, int amount, std::string_view shortage) const {
    // Despite its name, IsCost is used here as a question: does the player hold this amount?
    const bool enough = roleModel->IsCost(sysId, amount);
    if (!enough) PopRedTip(shortage);
    return enough;
}

void HeroItem::OnStarUp() {
    if (!cfg) return;
    // The card can show a placeholder for a hero that the player lacks; it has stars to display
    // but cannot be raised.
    if (!roleModel->GetHero(cfg->sysId)) return PopRedTip("未获得英雄:" + cfg->name);
    const SysStar* next = info->NextStar();
    if (!next || !Holds(cfg->soulId, next->soul, "灵魂石不足")) return;
    // Comes after the soul stones, so a player short of both is told only about those.
    if (!Holds(SysResourceController::GetBreakSysId(), next->breakStone, "突破石不足")) return;
    // Only a star-up with a price asks first. Whether the player can pay it is tested in UpStar,
    // after the confirmation.
    if (const auto price = ShownPrice(*next))
        return Confirm(starUpBtn, PriceText(*price), "\n确定升星?", [this] { UpStar(); });
    UpStar();
}

void HeroItem::OnBreak() {
    const SysStar* next = cfg ? info->NextStar() : nullptr;
    // Break stones are not tested before the question, which names their number; UpStar turns the
    // player away if there are too few.
    if (!next || !Holds(cfg->soulId, next->soul, "灵魂石不足")) return;
    Confirm(breakBtn, StringExtension::Red(fmt::format("{0}个突破石", next->breakStone)), "\n确定突破?",
            [this] { UpStar(); });
}

void HeroItem::OnRelive() {
    if (!cfg || info->NextStar()) return;
    // Each rebirth costs one stone more than the last: a hero with 2 rebirths pays 3. Widened
    // first so that adding 1 cannot overflow an int.
    const std::int64_t cost = std::int64_t{info->live} + 1;
    const bool enough = roleModel->GetItemNum(SysResourceController::GetReLiveSysId()) >= cost;
    Confirm(breakBtn, StringExtension::Gold(fmt::format("{0}个转生石", cost)), "\n确定转生?", [this, enough] {
        if (!enough) return PopRedTip("转生石不足");
        ReLive();
    });
}

void HeroItem::OnBonds() const {
    if (!cfg) return;
    // The bubble grows by one line for each bond: three bonds make it 180 high.
    const float height = kBondLineHeight * static_cast<float>(cfg->jbs.size());
    TipConfirmView::ShowViewGlobal(jibanBtn, roleModel->GetHeroJbDesc(cfg->sysId), kBondBubbleWidth, height,
                                   PopupDirection::Up, Align::Left);
}

Task<> HeroItem::UpStar() {
    // Looked up again instead of being handed over from the click, because the hero and the
    // player's stock may have changed while the question was open.
    const SysStar* next = cfg ? info->NextStar() : nullptr;
    if (!next || !Holds(SysResourceController::GetBreakSysId(), next->breakStone, "突破石不足")) co_return;
    const auto price = IsLuckyStar() ? std::nullopt : ShownPrice(*next);
    if (price && !Holds(price->sysId, price->num, SysResourceController::NameOf(price->sysId) + "不足")) co_return;
    // Any response other than a success ends here without the sound, the animation or a repaint.
    if ((co_await RoleController::HeroUpStar(cfg->sysId)).IsOk()) Celebrate();
}

Task<> HeroItem::ReLive() {
    if (cfg && (co_await RoleController::HeroReLive(cfg->sysId)).IsOk()) Celebrate();
}

void HeroItem::Celebrate() const {
    PlayEffect(Sound::kStarUp);
    raised->Play();
    // Repaints from the Hero object that the card already shares, without fetching another.
    Fresh();
}

}  // namespace tavrelle
