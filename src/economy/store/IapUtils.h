#pragma once
// What the game reads from a store receipt: the order id and the purchase token, and whether the
// receipt belongs to the order it came with. Neither value is ever written to a log.
#include <string>
#include <string_view>

namespace Game::Runtime::Services::Economy {

struct IapInfo {
    std::string OrderId;
    std::string PurchaseToken;
};

class IapUtils {
public:
    // Empty values for an empty or unreadable receipt.
    static IapInfo GetIapInfo(std::string_view receipt);
    // The receipt names this product and this order, and the order is the one the store sent.
    static bool ReceiptMatches(std::string_view receipt, std::string_view productId, std::string_view transactionId);
};

}  // namespace Game::Runtime::Services::Economy
