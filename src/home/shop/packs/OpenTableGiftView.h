#pragma once

#include <vector>

#include <boost/describe/class.hpp>

#include "home/shop/packs/OpenGiftView.h"
#include "platform/widgets/tree/Component.h"
#include "ui/manager/ComName.h"
#include "ui/manager/UIManager.h"

namespace tavrelle {

/// Opens wheel packs, each for a prize of its grade that the player chooses.
class OpenTableGiftView final : public OpenGiftView {
public:
    static void ShowView() { UIManager::PushView<OpenTableGiftView>(PkgName::Main, ComName::OpenTableGift); }

    OpenTableGiftView();

private:
    std::vector<int> ChoicesOf(int packId) const override;
    void DrawChoice(Component* cell, int sysId) override;
    void ShowChoice(int sysId) override;

    BOOST_DESCRIBE_CLASS(OpenTableGiftView, (OpenGiftView), (), (), ())
};

}  // namespace tavrelle
