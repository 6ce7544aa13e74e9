/*
 * Sends a purchase to the Android payment object behind a UI lock. The product is kept in a member
 * because the answer is read only for its flag, and a success hands that stored product to the
 * callback. Flags other than success and failure change nothing.
 */
#include "account/bridge/PaySdkManager.h"

#include <utility>

#include "account/bridge/SdkManager.h"
#include "core/data/JsonBinding.h"

namespace tavrelle {

namespace Yorva {

void PaySdkManager::PayByProduct(ProductInfo productInfo, PayCallBack payCallBack, float timeoutInterval,
                                 Action timeoutCallBack) {
    SdkManager::Instance().ShowUILock(timeoutInterval, std::move(timeoutCallBack));
    mProductInfo = std::move(productInfo);
    mPayCallBack = std::move(payCallBack);
    jo->Call("payByProduct", JsonBinding::ToText(mProductInfo));
}

void PaySdkManager::OnEventMsg(int evetFlag, const std::string& /*extend*/) {
    const auto event = static_cast<PayEvent>(evetFlag);
    // The time-out does not clear mPayCallBack, so a success that arrives after it still runs the
    // callback.
    if (event == PayEvent::PaySucc) Call(std::exchange(mPayCallBack, {}), mProductInfo);
    if (event == PayEvent::PaySucc || event == PayEvent::PayFail) SdkManager::Instance().HideUILock();
}

}  // namespace Yorva

}  // namespace tavrelle
