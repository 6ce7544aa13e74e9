#pragma once

#include <memory>
#include <vector>

#include <boost/describe/class.hpp>

#include "game/rules/role/Records.h"
#include "home/draws/DrawOutcomeView.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"

namespace tavrelle {

/// Reveals what a draw gave, one thing after another, and offers to draw again.
class LuckyDrawResultView final : public DrawOutcomeView {
public:
    /// Without `isShow`, only takes the outcome in.
    static void ShowView(std::shared_ptr<LuckyDraw> lucky, const std::vector<LuckyDrawItem>& list, bool isShow);

private:
    enum class Offer { CloseOnly, Again, Automatic };

    void OnCreate() override;
    void OnActivate() override { Reveal(); }
    void Reveal();
    /// The heroes whose cells are out of view make their entrances after the cells in view, one turn each, in
    /// order. Returns how many turns they take.
    int WelcomeHeroesOutOfView();
    Offer WhatToOffer() const;
    Task<> DrawAgain();

    Button* okBtn{};
    Button* drawBtn{};
    Button* autoBtn{};
    /// While the outcome is first drawn, and how many cells it drew.
    bool revealing = false;
    int inTurn = 0;

    BOOST_DESCRIBE_CLASS(LuckyDrawResultView, (DrawOutcomeView), (), (), (okBtn, drawBtn, autoBtn))
};

}  // namespace tavrelle
