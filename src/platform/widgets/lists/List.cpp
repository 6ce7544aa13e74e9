/*
 * Gives items their cells, places them and fills them through the renderer. SetNumItems drives the
 * full pass: Refill finds a cell for each wanted item, from the spare ones if possible, then
 * Arrange places the cells and settles the content size. Resizing and scrolling run shorter passes
 * that render only newly needed cells. A cell in use is in `cells` under its item's index; one
 * waiting for reuse is in `spareCells`.
 */
#include "platform/widgets/lists/List.h"

#include <cmath>
#include <string>

#include "platform/engine/run/Log.h"
#include "platform/widgets/controls/Button.h"

namespace tavrelle {

void List::SetNumItems(std::size_t count) {
    numItems = static_cast<int>(count);
    if (selectedIndex >= numItems) selectedIndex = -1;
    if (isVirtual) Measure();
    Refill(true);
    Arrange();
    // Only after Arrange is the content size final, so a position past the new end is pulled back
    // here.
    if (GetScrollPane()) GetScrollPane()->Refit();
    onNumItemsChanged();
}

Component* List::CellAt(int index) const {
    const auto found = cells.find(index);
    return found == cells.end() ? nullptr : found->second.get();
}

int List::IndexOf(const Widget* cell) const {
    const auto found = std::ranges::find_if(cells, [cell](const auto& entry) { return entry.second.get() == cell; });
    return found == cells.end() ? -1 : found->first;
}

void List::SetSelectedIndex(int index) {
    selectedIndex = index >= 0 && index < numItems ? index : -1;
    // A virtual list has no cells for items out of view; Refill shows their selection when they
    // scroll in.
    for (const auto& [cellIndex, cell] : cells) ShowSelection(cellIndex, *cell);
}

void List::ScrollToView(int index, bool animated) {
    if (!GetScrollPane() || index < 0 || index >= numItems) return;
    const Component* cell = CellAt(index);
    // In a plain column a cell may be taller or lie lower than designed, so its real place beats
    // the computed one.
    const Rect place = cell ? Rect{cell->Position(), cell->Size()} : PlaceOf(index);
    GetScrollPane()->Reveal({place.position - padding, place.size + 2.F * padding}, animated);
}

bool List::SetAttribute(std::string_view key, Attribute value) {
    if (key == "columns") {
        columns = value.Text() == "all" ? 0 : std::max(value.Int(), 1);
    } else if (key == "gap") {
        gap = value.Point();
    } else if (key == "padding") {
        padding = value.Point();
    } else if (key == "places") {
        places.clear();
        for (const Attribute& place : value.Split(' ')) places.push_back(place.Point());
    } else if (key == "align") {
        align = value.Choice<Align>();
    } else if (key == "valign") {
        valign = value.Choice<VAlign>();
    } else if (key == "select") {
        selects = value.Bool();
    } else {
        return Component::SetAttribute(key, value);
    }
    return true;
}

void List::OnResized(Vec2 /*oldSize*/) {
    if (numItems == 0) return;
    Refill(false);
    Arrange();
}

void List::OnScrolled() {
    Component::OnScrolled();
    if (isVirtual) Refill(false);
}

void List::OnClicked(Widget* child) {
    const int index = IndexOf(child);
    if (index < 0) return;
    if (selects) SetSelectedIndex(index);
    onClickItem(index);
}

Vec2 List::CellSize() {
    // The first call makes a cell to measure it and leaves it among the spares, where Refill picks
    // it up. The size is kept from then on, so a renderer that resizes cells does not alter the
    // grid.
    if (!cellSize) cellSize = spareCells.emplace_back(makeCell())->Size();
    return *cellSize;
}

/// Where an item lies when all cells have the designed size. A last row that is not full is aligned by itself.
Rect List::PlaceOf(int index) {
    if (index < std::ssize(places)) return {places[static_cast<std::size_t>(index)], CellSize()};
    const Vec2 pitch = CellSize() + gap;
    const int row = index / Columns();
    // With 7 items in 3 columns, row 2 has min(3, 7 - 6) = 1 cell.
    const int inRow = std::min(Columns(), numItems - row * Columns());
    const Vec2 used = Vec2(inRow, Rows()) * pitch - gap;
    // A list 320 wide with padding 10 and 210 in use has 90 left to align with. Content larger
    // than the list gets 0 and starts at the padding.
    const Vec2 slack = glm::max(Size() - 2.F * padding - used, 0.F) * Vec2(Share(align), Share(valign));
    return {padding + slack + Vec2(index % Columns(), row) * pitch, CellSize()};
}

/// The items that need a cell, from the first up to, but not including, the second.
std::pair<int, int> List::WantedRange() {
    if (!isVirtual || numItems == 0) return {0, numItems};
    const int axis = columns > 0 ? 1 : 0, perLine = std::max(columns, 1);
    const float pitch = CellSize()[axis] + gap[axis], start = ScrollOffset()[axis] - padding[axis];
    // With 3 columns, pitch 110, start 240 and a height of 300, lines floor(2.18) = 2 to
    // floor(4.9) = 4 are in view, which gives items 6 up to 15. A start inside the padding is
    // negative, hence the clamp.
    const int first = static_cast<int>(std::floor(start / pitch)),
              last = static_cast<int>(std::floor((start + Size()[axis]) / pitch));
    return {std::clamp(first * perLine, 0, numItems), std::clamp((last + 1) * perLine, 0, numItems)};
}

void List::Measure() {
    if (numItems == 0) {
        contentSize = {};
    } else if (numItems <= std::ssize(places)) {
        // The layout's places, wherever they lie.
        contentSize = {};
        for (int index = 0; index < numItems; ++index) contentSize = glm::max(contentSize, PlaceOf(index).End());
    } else {
        contentSize = Vec2(Columns(), Rows()) * (CellSize() + gap) - gap + 2.F * padding;
    }
}

void List::Refill(bool redrawAll) {
    const auto [first, end] = WantedRange();
    // Cells that left the view stay on the stage until it is clear that no other item wants them.
    std::erase_if(cells, [this, first = first, end = end](const auto& entry) {
        const bool leaves = entry.first < first || entry.first >= end;
        if (leaves) spareCells.push_back(entry.second);
        return leaves;
    });
    for (int index = first; index < end; ++index) {
        const bool isNew = !cells.contains(index);
        if (!isNew && !redrawAll) continue;
        // Asked for before a spare is taken, as the first call may itself add the measured cell to
        // the spares.
        const Rect place = PlaceOf(index);
        if (isNew) {
            if (spareCells.empty()) spareCells.push_back(makeCell());
            cells[index] = std::move(spareCells.back());
            spareCells.pop_back();
        }
        // A copy of the pointer keeps the cell alive should the renderer change the list.
        const auto cell = cells[index];
        cell->name = std::to_string(index);
        cell->SetPosition(place.position);
        AddChild(cell);
        ShowSelection(index, *cell);
        if (render) Log::Guarded([&] { render(index, cell.get()); });
    }
    // Cells that are still spare leave the stage but are kept for reuse. The loop runs over a
    // copy, so the vector may change meanwhile.
    for (const auto& spare : std::vector(spareCells)) RemoveChild(spare.get());
}

/// In a plain column the renderer may have changed the cells' heights.
void List::Arrange() {
    Measure();
    float extra = 0;
    for (const auto& [index, cell] : cells) {
        cell->SetPosition(PlaceOf(index).position + Vec2(0, extra));
        // If the designed height is 50 and cell 0 grew to 80, the cells after it move down by 30.
        // The sum relies on the map's ascending order.
        if (columns == 1 && !isVirtual) extra += cell->Height() - CellSize().y;
    }
    contentSize.y += extra;
}

void List::ShowSelection(int index, Component& cell) const {
    auto* button = dynamic_cast<Button*>(&cell);
    if (button && selects) button->SetSelected(index == selectedIndex);
}

}  // namespace tavrelle
