/*
 * Times drags through a virtual list at two lengths, so the cost with 100 rows can be set against
 * that with 10,000. The layouts and the row renderer are made here, and the other views are closed
 * first, so the list is what the driver's frames mostly work on.
 */
#include <string>

#include <benchmark/benchmark.h>

#include "driver/Driver.h"
#include "platform/widgets/layout/Package.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Stage.h"
#include "support/TempFolder.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

constexpr const char* kLayouts = R"(<package name='Bench'>
    <layout name='Row'><component size='1080,108'>
        <box rect='0,4,1080,100' fill='#1E2A3E'/><text name='caption' rect='36,0,1000,108' fontSize='40'/>
    </component></layout>
    <layout name='Rows'><list size='1080,2160' item='Bench/Row' scroll='vertical'/></layout>
</package>)";

/// Goal: 10,000 rows cost at most 1.2 times as much as 100. An iteration drags the list down and up again.
void ScrollAVirtualList(benchmark::State& state) {
    const TempFolder data;
    Driver driver({.dataDir = data.Path()});
    driver.drawsFrames = true;
    UIManager::CloseAllView();
    Package::Add(kLayouts, "UI/Common", {});
    const auto list = Package::CreateComponent("Bench/Rows")->Shared<List>();
    Stage::Root().AddChild(list);
    list->SetVirtual();
    list->SetItemRenderer([](int index, Component* row) {
        row->GetChild<TextField>("caption")->SetText("第" + std::to_string(index) + "把交椅");
    });
    list->SetNumItems(static_cast<std::size_t>(state.range()));
    // Starting in the middle leaves room both ways: 100 rows of 108 are 10,800 high and row 50
    // begins at 5,400, so the 1,800 of a drag reaches neither end.
    list->ScrollToView(list->NumItems() / 2);

    for (auto _ : state) {
        driver.Drag({540, 2000}, {0, -1800});
        driver.Drag({540, 200}, {0, 1800});
    }
}
BENCHMARK(ScrollAVirtualList)->Arg(100)->Arg(10'000)->MinTime(2)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace tavrelle
