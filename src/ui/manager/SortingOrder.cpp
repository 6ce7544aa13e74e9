/*
 * Gives a view its drawing order from two fixed tables, falling back to the default when neither
 * knows it.
 */
#include "ui/manager/SortingOrder.h"

#include <map>

#include "core/data/DictionaryExtension.h"
#include "ui/manager/ComName.h"

namespace tavrelle {

void SortingOrder::SetSortingOrder(Component* view, const std::string& pkgName) {
    static const std::map<std::string, int> pkgMap{{PkgName::Login, Login}};
    static const std::map<std::string, int> sortMap{
        {ComName::Main, Main},     {ComName::Confirm, 90}, {ComName::TipWindow, 91},  {ComName::AssetLoading, 93},
        {ComName::TCPLoading, 94}, {ComName::Loading, 95}, {ComName::UpdateApp, Max},
    };
    // A view named Confirm from the Login package gets 13, not the 90 its name alone would give.
    view->SetSortingOrder(
        DictionaryExtension::GetValue(pkgMap, pkgName, DictionaryExtension::GetValue(sortMap, view->name, Default)));
}

}  // namespace tavrelle
