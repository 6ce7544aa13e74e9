#pragma once

namespace tavrelle {

/// The picture of a resource, as the two controllers of the layout part "ResourceFace" choose it.
struct ResourceIcon {
    /// The pages of "itemViewCtr".
    enum class Page { Gold, Diamond, Jade, SpeedCard, BreakStone, Other };
    /// The pages of "kindCtr", which tell apart the resources that share one of the above.
    enum class Kind {
        Plain,
        ReliveStone,
        Coupon,
        Vip,
        NormalPack,
        SsrPack,
        SpecialPack,
        SupremePack,
        HighPack,
        MiddlePack,
        LowPack
    };

    static Page PageOf(int sysId);
    static Kind KindOf(int sysId);
};

}  // namespace tavrelle
