#pragma once

#include <string>
#include <utility>
#include <vector>

#include <boost/describe/class.hpp>

#include "core/net/Result.h"
#include "home/heroes/StoneCountView.h"
#include "platform/engine/run/Task.h"
#include "platform/widgets/controls/Button.h"
#include "platform/widgets/lists/List.h"
#include "platform/widgets/text/TextField.h"
#include "platform/widgets/tree/Component.h"

namespace tavrelle {

/// What the two screens for opening choice packs share: the packs of a family, the choices of one, and what opening
/// gives.
class OpenGiftView : public StoneCountView {
protected:
    using OpenCall = Task<Result> (*)(int sysId, int num, int choice);

    OpenGiftView(std::vector<int> packs, OpenCall call) : gifts(std::move(packs)), open(call) {}

    void OnCreate() override;
    void OnActivate() override;

    virtual std::vector<int> ChoicesOf(int packId) const = 0;
    virtual void DrawChoice(Component* cell, int sysId) = 0;
    /// Gets 0 for a pack without choices.
    virtual void ShowChoice(int sysId) = 0;

    void FreshChoices() const { list->SetNumItems(datas.size()); }
    /// Says what one pack and what all packs would give; nothing for an empty name.
    void ShowYield(int amount, const std::string& name) const;

    Button *backBtn{}, *openBtn{}, *openAllBtn{};
    List *selectList{}, *list{};
    TextField *openOneDesc{}, *openAllDesc{};

private:
    void SelectPack(int packId);
    void ShowSelectedChoice() { ShowChoice(list->SelectedIndex() < 0 ? 0 : datas.at(list->SelectedIndex())); }
    Task<> Open(bool all);

    const std::vector<int> gifts;
    const OpenCall open;
    /// The selected pack, and the ids of its choices.
    int pack = 0;
    std::vector<int> datas;

    BOOST_DESCRIBE_CLASS(OpenGiftView, (StoneCountView), (),
                         (backBtn, openBtn, openAllBtn, selectList, list, openOneDesc, openAllDesc), ())
};

}  // namespace tavrelle
