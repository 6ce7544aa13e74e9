#pragma once

#include <functional>
#include <string>

#include <boost/describe/class.hpp>

#include "account/bridge/SdkMessages.h"
#include "platform/android/JavaObject.h"
#include "platform/engine/run/Action.h"

namespace tavrelle {

namespace Yorva {

enum class PayEvent { PaySucc, PayFail };

/// What is to be paid for.
struct ProductInfo {
    std::string productId, productName, productDes, transNo, accessKey, productPrice;
    int payType = 0;
};
BOOST_DESCRIBE_STRUCT(ProductInfo, (), (productId, productName, productDes, transNo, accessKey, productPrice, payType))

/// Payments through the Android side's payment object.
class PaySdkManager {
public:
    using PayCallBack = std::function<void(const ProductInfo&)>;

    /// After a failure neither callback runs.
    void PayByProduct(ProductInfo productInfo, PayCallBack payCallBack, float timeoutInterval, Action timeoutCallBack);
    void OnEventMsg(int evetFlag, const std::string& extend);

private:
    ProductInfo mProductInfo;
    PayCallBack mPayCallBack;
    JavaRef jo = LibraryObject("paySdkManager");
};

}  // namespace Yorva

}  // namespace tavrelle
