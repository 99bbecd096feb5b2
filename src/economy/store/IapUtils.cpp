#include "economy/store/IapUtils.h"

#include "platform/data/Json.h"

namespace Game::Runtime::Services::Economy {

namespace {
constexpr size_t MaxReceiptLength = 16 * 1024;

// The payload object of a receipt, or null. Nothing of the text is logged when it is unreadable.
Engine::Json::Value Payload(std::string_view receipt, Engine::Json::Value* top = nullptr) {
    // A receipt is a few hundred characters; anything huge is not one (and is never parsed).
    if (receipt.empty() || receipt.size() > MaxReceiptLength) return nullptr;
    Engine::Json::Value doc = Engine::Json::Value::parse(receipt, nullptr, false);
    if (!doc.is_object()) return nullptr;
    if (top) *top = doc;
    auto it = doc.find("Payload");
    if (it == doc.end()) return nullptr;
    if (it->is_string()) {
        Engine::Json::Value inner = Engine::Json::Value::parse(it->get<std::string>(), nullptr, false);
        return inner.is_object() ? inner : Engine::Json::Value(nullptr);
    }
    return it->is_object() ? *it : Engine::Json::Value(nullptr);
}

std::string Text(const Engine::Json::Value& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

IapInfo IapUtils::GetIapInfo(std::string_view receipt) {
    const auto payload = Payload(receipt);
    return {Text(payload, "orderId"), Text(payload, "purchaseToken")};
}

bool IapUtils::ReceiptMatches(std::string_view receipt, std::string_view productId, std::string_view transactionId) {
    Engine::Json::Value top;
    const auto payload = Payload(receipt, &top);
    if (payload.is_null() || productId.empty() || transactionId.empty()) return false;
    return Text(payload, "productId") == productId && Text(payload, "orderId") == transactionId &&
           Text(top, "TransactionID") == transactionId && !Text(payload, "purchaseToken").empty();
}

}  // namespace Game::Runtime::Services::Economy
