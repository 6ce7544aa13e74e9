/*
 * Computes where one widget goes relative to another. The centring methods work from the target's
 * place on the stage root, the edge methods from the widgets' own positions.
 */
#include "ui/manager/UIManager.h"

#include <cmath>

namespace tavrelle {

namespace {

// Negative when the source is larger: widths of 100 and 140 give -20.
Vec2 HalfDifference(const Widget* target, const Widget* source) {
    return (target->Size() - source->Size()) / 2.F;
}

Vec2 PlaceAtX(Widget* target, float x, bool changeXY) {
    const Vec2 point(x, target->Y());
    if (changeXY) target->SetPosition(point);
    return point;
}

}  // namespace

// With a target 100 wide at 0, a source 60 wide and scale 2, x is 20 + 50 = 70, the middle of a
// width of 200.
void UIManager::Center(const Widget* target, Widget* source, float scale, float offX) {
    source->SetPosition(target->LocalToRoot() + glm::trunc(HalfDifference(target, source)) +
                        target->Size() * (scale - 1) / 2.F + Vec2(offX, 0));
}

void UIManager::CenterX(const Widget* target, Widget* source, float off) {
    source->SetPosition({std::trunc(target->LocalToRoot().x + HalfDifference(target, source).x) + off, source->Y()});
}

void UIManager::CenterY(const Widget* target, Widget* source, float off) {
    source->SetPosition({source->X(), std::trunc(target->LocalToRoot().y + HalfDifference(target, source).y) + off});
}

// A source at 50 with width 200 puts an 80 wide target at 170, so both end at 250.
Vec2 UIManager::LeftToLeft(const Widget* source, Widget* target, bool changeXY) {
    return PlaceAtX(target, source->X() + source->Width() - target->Width(), changeXY);
}

Vec2 UIManager::RightToRight(const Widget* source, Widget* target, bool changeXY) {
    return PlaceAtX(target, source->X(), changeXY);
}

// The centre of the target, not its corner.
Vec2 UIManager::GetLocalToRoot(const Widget* target) {
    return target->LocalToRoot() + target->Size() / 2.F;
}

}  // namespace tavrelle
