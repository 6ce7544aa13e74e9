#pragma once

#include <map>
#include <string>

#include <boost/describe/class.hpp>

#include "battle/arena/ArenaModel.h"
#include "core/data/DictionaryExtension.h"
#include "core/data/JsonValue.h"
#include "core/models/BaseModel.h"
#include "core/time/TimerClock.h"
#include "game/RoleModel.h"
#include "rewards/mail/EmailModel.h"

namespace tavrelle {

/// How much is waiting behind each button of the menu. A key is recounted when a record touches what it depends on,
/// and every few seconds when it depends on time.
class RedPointModel final : public BaseModel {
public:
    static constexpr const char *每日VIP奖励 = "每日VIP奖励", *抽卡 = "抽卡", *副本 = "副本", *佣兵 = "佣兵",
                                *成就 = "成就";
    static constexpr const char *邮件 = "邮件", *英雄 = "英雄", *竞技场 = "竞技场", *签到 = "签到", *心魔 = "心魔";
    static constexpr const char *试炼 = "试炼", *公告 = "公告", *商店 = "商店", *幸运星 = "幸运星", *转盘 = "转盘";

    /// 0 for a key that has never been counted.
    int GetRedPoint(const std::string& key) const { return DictionaryExtension::GetValue(redPointDict, key); }
    /// Announces the key, whether or not its count has changed.
    void ChangeMainRedPoint(const std::string& key, int count);
    void FreshMercPoint();

private:
    void RegisterListeners() override;
    void OnTick();

    void OnDailyRewardChange();
    void RoleChange(const JsonValue& data);
    void ItemsChange(const JsonValue& /*data*/) { ChangeMainRedPoint(英雄, roleModel->HasUpStarHero()); }
    void HeroesChange(const JsonValue& data);
    void LuckyDrawChange(const JsonValue& data);
    void FubenChange(const JsonValue& /*data*/) { OnFubenChange(); }
    void AchiDone(const JsonValue& /*data*/) { FreshAchiPoint(); }
    void OnEmailChange(const JsonValue& /*data*/) { ChangeMainRedPoint(邮件, emailModel->GetPointNum()); }
    void GoodsChange(const JsonValue& /*data*/) { ChangeMainRedPoint(商店, roleModel->GetStoreFreeGoodsNum()); }

    void OnUpdateCardChange();
    void OnFubenChange();
    void FreshAchiPoint();
    void FreshWeekReward() { ChangeMainRedPoint(签到, roleModel->HasWeekReward()); }
    void FreshBossPoint() { ChangeMainRedPoint(心魔, roleModel->IsCanAttackBoss()); }
    void FreshTestPoint() { ChangeMainRedPoint(试炼, roleModel->HasTestPoint()); }
    void FreshLuckyStar() { ChangeMainRedPoint(幸运星, roleModel->main.luckyStar == 0); }

    bool IsCoolingDown(int poolId) const;
    bool IsFreeDrawOpen(int poolId) const;

    RoleModel* roleModel{};
    EmailModel* emailModel{};
    ArenaModel* arenaModel{};

    std::map<std::string, int> redPointDict;
    TimerClock timerClock;

    BOOST_DESCRIBE_CLASS(RedPointModel, (BaseModel), (), (), (roleModel, emailModel, arenaModel))
};

}  // namespace tavrelle
