/*
 * Puts one arena record into words from the player's side and starts its replay. SetInfo has to
 * store the record before Fresh writes it out, and the wording depends on whether the player
 * attacked or defended.
 */
#include "battle/arena/RecordItem.h"

#include <string>

#include <fmt/format.h>

#include "battle/playback/FightView.h"
#include "core/text/StringExtension.h"
#include "core/time/TimeExtenstion.h"
#include "platform/widgets/text/Markup.h"

namespace tavrelle {

namespace {

using Text = StringExtension;

std::string DescribeAttack(const ArenaRecord& record, const std::string& name) {
    // Anything but kWon reads as a lost attack, kBeatenOff included.
    if (record.res != ArenaRecord::kWon) return "你挑战" + name + Text::Red("失败");
    if (record.rank1 == record.rank2) return "你战胜" + name + "\n你的排名不变";
    return fmt::format("你战胜{0}\n你的排名从{1}上升到{2}", name, record.rank1,
                       Text::Green(std::to_string(record.rank2)));
}

std::string DescribeDefence(const ArenaRecord& record, const std::string& name) {
    if (record.res == ArenaRecord::kWon) return name + "挑战你" + Text::Red("失败");
    if (record.res == ArenaRecord::kBeatenOff) return name + "挑战你" + Text::Green("失败");
    // What remains is a lost defence: rank1 5 and rank2 9 read as a fall from 5 to 9, with the 9
    // in red.
    if (record.rank1 == record.rank2) return name + "战胜你\n你的排名不变";
    return fmt::format("{0}战胜你\n你的排名从{1}下降到{2}", name, record.rank1,
                       Text::Red(std::to_string(record.rank2)));
}

}  // namespace

void RecordItem::SetView(Component* component) {
    UIComponent::SetView(component);
    playbackBtn->onClick.Add([this] { Replay(); });
}

RecordItem& RecordItem::SetInfo(const ArenaRecord& value) {
    record = value;
    return *this;
}

void RecordItem::Fresh() const {
    // Escaped before the coloured pieces are joined on, since escaping the finished sentence would
    // spoil their markup too.
    const std::string name = Markup::Escape(NameOrId(record.playerName, record.playerId));
    time->SetText(TimeExtenstion::GetLocalTime(record.time));
    desc->SetText(record.type == ArenaRecord::kAttack ? DescribeAttack(record, name) : DescribeDefence(record, name));
}

void RecordItem::Replay() const {
    // Tested before the model is touched, so a refused replay leaves arenaModel->fight as it was.
    if (!record.result) return PopRedTip("战报数据不存在");
    arenaModel->fight = record;
    FightView::ShowView({}, {});
}

}  // namespace tavrelle
