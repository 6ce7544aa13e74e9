/*
 * Compares dotted version numbers part by part and opens the update dialog only for a higher one.
 * The dialog then offers a download or, without a usable address, points to the platform.
 */
#include "account/login/UpdateAppView.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>
#include <system_error>

#include "core/application/App.h"
#include "platform/engine/system/Device.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

namespace {

/// Takes the first part off a version; absent when it is not a whole number.
std::optional<int> TakePart(std::string_view& version) {
    const std::string_view part = version.substr(0, version.find('.'));
    // The last part has no dot after it, so the length is capped: "10" removes 2 characters, not
    // 3.
    version.remove_prefix(std::min(part.size() + 1, version.size()));
    int number = 0;
    const auto [end, error] = std::from_chars(part.begin(), part.end(), number);
    return error == std::errc() && end == part.end() ? std::optional(number) : std::nullopt;
}

bool IsNewer(std::string_view offered) {
    for (std::string_view own = App::bundleVersion; !own.empty();) {
        const auto theirs = TakePart(offered), ours = TakePart(own);
        // Parts compare as numbers, so 1.10 beats 1.9. An absent part ranks below any number: 1.2
        // offered to 1.2.0 is not newer.
        if (theirs != ours) return theirs > ours;
    }
    return false;
}

}  // namespace

void UpdateAppView::ShowView(const std::string& version, const std::string& url) {
    if (!IsNewer(version)) return;
    auto& dialog = UIManager::ShowView<UpdateAppView>(PkgName::Common, ComName::UpdateApp);
    dialog.newVerison = version;
    dialog.openUrl = Device::IsWebAddress(url) ? url : "";
    // `Fresh` reads both fields, so it must come after they are set; an empty `openUrl` hides the
    // download button and selects page 0.
    dialog.Fresh();
}

void UpdateAppView::OnCreate() {
    updateBtn->onClick.Add([this] { Device::OpenUrl(openUrl); });
    for (Button* button : {okBtn, closeBtn}) button->onClick.Add([this] { Close(); });
}

void UpdateAppView::Fresh() const {
    const bool canDownload = !openUrl.empty();
    updateBtn->SetVisible(canDownload);
    viewCtr->SetSelectedIndex(canDownload);
    desc->SetText((canDownload ? "现在可以下载新版本了。(" : "请前往平台更新最新版本。(") + newVerison + ")");
}

}  // namespace tavrelle
