/*
 * Fills a popup with the player id, the device id and the app version, and copies that text to the
 * clipboard on request.
 */
#include "account/channels/OhayooInfoView.h"

#include <string>

#include "account/channels/Channel.h"
#include "account/channels/MoMoYu.h"
#include "account/channels/Ohayoo.h"
#include "core/application/App.h"
#include "core/application/Channels.h"
#include "platform/engine/system/Device.h"
#include "ui/manager/SortingOrder.h"

namespace tavrelle {

namespace {

// Only these two channels supply a device id here; on the others the DeviceId line stays empty.
std::string DeviceIdOfChannel() {
    if (IsChannel(ChannelID::Ohayoo)) return Ohayoo::GetDeviceID();
    return IsChannel(ChannelID::摸摸鱼) ? MoMoYu::GetDeviceID() : "";
}

}  // namespace

void OhayooInfoView::OnCreate() {
    view->SetSortingOrder(SortingOrder::Popup);
    backBtn->onClick.Add([this] { Close(); });
    copyBtn->onClick.Add([this] {
        Device::SetClipboard(tipText->Text());
        PopTip("已复制");
    });
}

// Built anew on each activation, so the text follows the current player.
void OhayooInfoView::OnActivate() {
    tipText->SetText("游戏ID:" + roleModel->GetPlayerId() + "\nDeviceId:" + DeviceIdOfChannel() +
                     "\nVersion:" + App::bundleVersion);
}

}  // namespace tavrelle
