/*
 * Greys out or frees a candidate's cell by asking the picker, answers only broadcasts about its
 * own hero, and passes taps on to AddHero().
 */
#include "home/dispatch/lineup/SendItem.h"

#include "home/dispatch/lineup/SendView.h"

namespace tavrelle {

void SendItem::Fresh() const {
    HeroCell::Fresh();
    viewCtr->SetSelectedIndex(cfg && !SendView::Instance()->IsCanSend(cfg->sysId));
}

void SendItem::OnSendChange(int sysId) const {
    if (cfg && cfg->sysId == sysId) Fresh();
}

void SendItem::OnTap() const {
    if (cfg) SendView::Instance()->AddHero(cfg->sysId, true);
}

}  // namespace tavrelle
