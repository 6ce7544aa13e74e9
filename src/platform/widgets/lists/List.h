#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/engine/graphics/Geometry.h"
#include "platform/engine/run/Signal.h"
#include "platform/widgets/layout/Attribute.h"
#include "platform/widgets/text/Align.h"
#include "platform/widgets/tree/Component.h"
#include "platform/widgets/tree/Widget.h"

namespace tavrelle {

/// Cells of one designed component in a column, a row or a grid, drawn by the program's renderer.
class List final : public Component {
public:
    using ItemRenderer = std::function<void(int index, Component* cell)>;
    using CellFactory = std::function<std::shared_ptr<Component>()>;

    void SetCellFactory(CellFactory factory) { makeCell = std::move(factory); }
    void SetItemRenderer(ItemRenderer renderer) { render = std::move(renderer); }
    /// From now on only the cells in view exist, and all have the designed size.
    void SetVirtual() { isVirtual = true; }

    int NumItems() const { return numItems; }
    /// Runs the renderer for each cell before it returns.
    void SetNumItems(std::size_t count);
    /// Null for an item that a virtual list has out of view.
    Component* CellAt(int index) const;
    /// -1 for a widget that is no cell of this list.
    int IndexOf(const Widget* cell) const;

    /// -1 when nothing is selected. Cells that are buttons show the selection.
    int SelectedIndex() const { return selectedIndex; }
    void SetSelectedIndex(int index);
    void ScrollToView(int index, bool animated = false);

    /// Raised with the item's index, after the selection has followed the click.
    Signal<int> onClickItem;
    Signal<> onNumItemsChanged;

    Vec2 ContentSize() const override { return contentSize; }
    bool SetAttribute(std::string_view key, Attribute value) override;

private:
    void OnResized(Vec2 oldSize) override;
    void OnScrolled() override;
    void OnClicked(Widget* child) override;

    int Columns() const { return columns > 0 ? columns : std::max(numItems, 1); }
    int Rows() const { return (numItems + Columns() - 1) / Columns(); }
    Vec2 CellSize();
    Rect PlaceOf(int index);
    std::pair<int, int> WantedRange();
    void Measure();
    void Refill(bool redrawAll);
    void Arrange();
    void ShowSelection(int index, Component& cell) const;

    CellFactory makeCell;
    ItemRenderer render;
    std::map<int, std::shared_ptr<Component>> cells;
    std::vector<std::shared_ptr<Component>> spareCells;
    std::optional<Vec2> cellSize;
    Vec2 contentSize{};
    Vec2 gap{};
    Vec2 padding{};
    /// Where the first cells lie when the layout places them itself.
    std::vector<Vec2> places;
    /// 0 puts all cells in one row.
    int columns = 1;
    Align align = Align::Left;
    VAlign valign = VAlign::Top;
    int numItems = 0;
    int selectedIndex = -1;
    bool selects = false;
    bool isVirtual = false;
};

}  // namespace tavrelle
