/*
 * Gathers the text keys by which packages and their components are looked up, so that callers
 * share one spelling. `UIAnimation::Get`, for one, takes a package name and a component name. The
 * compiler checks only the constants' identifiers: a wrong text still builds and shows up only at
 * look-up. Login, Main and Hero occur in both structs with equal text, so mixing up the two kinds
 * is not caught either.
 */
#pragma once

namespace tavrelle {

/// The names of the UI packages.
struct PkgName {
    // `UIAnimation::Get` falls back on this package when given only a component name, so
    // components requested that way must be in it.
    static constexpr const char* Common = "Common";
    static constexpr const char* Login = "Login";
    static constexpr const char* Role = "Role";
    static constexpr const char* Game = "Game";
    static constexpr const char* Main = "Main";
    static constexpr const char* Hero = "Hero";
};

/// The names of the designed components, inside their packages.
struct ComName {
    // From here to `TablePool` each text repeats its identifier, but both must be changed with
    // care: renaming the constant leaves the key as it was.
    static constexpr const char* TCPLoading = "TCPLoading";
    static constexpr const char* GMWindow = "GMWindow";
    static constexpr const char* Login = "Login";
    static constexpr const char* LoginTap = "LoginTap";
    static constexpr const char* SignIn = "SignIn";
    static constexpr const char* Password = "Password";
    static constexpr const char* AgeTip = "AgeTip";
    static constexpr const char* BindAccount = "BindAccount";
    static constexpr const char* Main = "Main";
    static constexpr const char* Menu = "Menu";
    static constexpr const char* LuckyDraw = "LuckyDraw";
    static constexpr const char* LuckyDrawResult = "LuckyDrawResult";
    static constexpr const char* LuckyDrawResultAuto = "LuckyDrawResultAuto";
    static constexpr const char* Code = "Code";
    static constexpr const char* Merc = "Merc";
    static constexpr const char* FuBen = "FuBen";
    static constexpr const char* FuBenAuto = "FuBenAuto";
    static constexpr const char* SpeedUpConfirm = "SpeedUpConfirm";
    static constexpr const char* SaoDangConfirm = "SaoDangConfirm";
    static constexpr const char* Send = "Send";
    static constexpr const char* Hero = "Hero";
    static constexpr const char* Achi = "Achi";
    static constexpr const char* Ball = "Ball";
    static constexpr const char* Email = "Email";
    static constexpr const char* ChangeName = "ChangeName";
    static constexpr const char* Rank = "Rank";
    static constexpr const char* Arena = "Arena";
    static constexpr const char* ArenaRank = "ArenaRank";
    static constexpr const char* ArenaSquad = "ArenaSquad";
    static constexpr const char* Fight = "Fight";
    static constexpr const char* MakeUp = "MakeUp";
    static constexpr const char* LuckRank = "LuckRank";
    static constexpr const char* UnLuckRank = "UnLuckRank";
    static constexpr const char* Boss = "Boss";
    static constexpr const char* FightBoss = "FightBoss";
    static constexpr const char* WeekSignIn = "WeekSignIn";
    static constexpr const char* Test = "Test";
    static constexpr const char* FightTest = "FightTest";
    static constexpr const char* NewHero = "NewHero";
    static constexpr const char* NoticeList = "NoticeList";
    static constexpr const char* Notice = "Notice";
    static constexpr const char* Backpack = "Backpack";
    static constexpr const char* Store = "Store";
    static constexpr const char* Number = "Number";
    static constexpr const char* LuckyStar = "LuckyStar";
    static constexpr const char* OpenHeroGift = "OpenHeroGift";
    static constexpr const char* OpenTableGift = "OpenTableGift";
    static constexpr const char* Table = "Table";
    static constexpr const char* TablePool = "TablePool";
    // From here on the keys are Chinese and differ from their identifiers. The first word gives
    // the kind of component: 标签 is a label, 组件 a component and 按钮 a button. This one reads "label,
    // pop-up tip".
    static constexpr const char* Label_Tip = "标签-弹出提示";
    static constexpr const char* Loading = "组件-加载界面";
    // The key of `Loading` with "resources" added. It is a separate key, so a change to one does
    // not carry over to the other.
    static constexpr const char* AssetLoading = "组件-加载界面-资源";
    static constexpr const char* Confirm = "组件-确认窗口";
    static constexpr const char* TipWindow = "组件-提示窗口";
    static constexpr const char* Setting = "组件-设置";
    static constexpr const char* Exit = "组件-出口";
    // The two button keys join their parts with an underscore, where the other Chinese keys use a
    // hyphen.
    static constexpr const char* SingleConfirm = "按钮_提示按钮框";
    // The brackets are full-width characters and part of the key; ASCII brackets would make a
    // different string.
    static constexpr const char* ADConfirm = "按钮_提示按钮框（广告）";
    static constexpr const char* Lab_Get = "标签-获得资源";
    // Reads "exploration tip"; the next two read "damage dealt" and "life restored".
    static constexpr const char* Lab_ProbeTip = "标签-探索提示";
    static constexpr const char* Lab_Damage = "标签-造成伤害";
    static constexpr const char* Lab_RestoreHp = "标签-生命回复";
    // Reads "choose the next area"; the identifier does not say so.
    static constexpr const char* FourConfirm = "组件-选择下一区域";
    static constexpr const char* ScrollConfirm = "组件-卷轴操作";
    static constexpr const char* EquipConfirm = "组件-装备操作";
    static constexpr const char* ScrollStoreConfirm = "组件-卷轴商店";
    static constexpr const char* EquipStoreConfirm = "组件-装备商店";
    // Reads "label, probability tip": a label by its key, although the identifier ends like those
    // of the confirm windows.
    static constexpr const char* TipConfirm = "标签-概率提示";
    static constexpr const char* VipDesc = "组件-VIP等级描述";
    static constexpr const char* ArenaRankLook = "组件-竞技场排行榜查看";
    static constexpr const char* LuckRankLook = "组件-欧气榜结果";
    // Here "boss" is in lower case, unlike in the key of `Boss`, and a case-sensitive comparison
    // tells them apart.
    static constexpr const char* BossReset = "组件-boss挑战重置";
    // Reads "component, pop-up tip", close to the text of `Label_Tip`; only the first word
    // separates the two keys.
    static constexpr const char* PopTipTitleAndTypeAndDesc = "组件-弹出提示";
    static constexpr const char* UpdateApp = "组件-更新界面";
};

}  // namespace tavrelle
