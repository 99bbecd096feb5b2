#include "economy/store/IapUtils.h"

#include "platform/core/Log.h"
#include "platform/data/Json.h"

#include <optional>

namespace Game::Runtime::Services::Economy {

namespace {
constexpr size_t MaxReceiptLength = 16 * 1024;

// What a unified store receipt carries: its transaction id (the purchase token) and the store's
// purchase record, JSON text inside the payload's JSON text.
struct Receipt {
    std::string TransactionId;
    Engine::Json::Value Purchase;
};

std::string Text(const Engine::Json::Value& object, const char* key) {
    if (!object.is_object()) return {};
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

Engine::Json::Value ObjectIn(const std::string& text) {
    Engine::Json::Value doc = Engine::Json::Value::parse(text, nullptr, false);
    return doc.is_object() ? doc : Engine::Json::Value(nullptr);
}

// None for a receipt that is not one. Nothing of the text is logged: it holds the order's ids.
std::optional<Receipt> Read(std::string_view text) {
    // A receipt is a few hundred characters; anything huge is not one (and is never parsed).
    if (text.size() > MaxReceiptLength) return std::nullopt;
    const Engine::Json::Value top = ObjectIn(std::string(text));
    const Engine::Json::Value payload = ObjectIn(Text(top, "Payload"));
    const Engine::Json::Value purchase = ObjectIn(Text(payload, "json"));
    if (purchase.is_null()) return std::nullopt;
    return Receipt{Text(top, "TransactionID"), purchase};
}
}  // namespace

IapInfo IapUtils::GetIapInfo(std::string_view receipt) {
    if (receipt.empty()) return {};
    const auto read = Read(receipt);
    if (!read) {
        Engine::Log::Warning("[IapUtils] A store receipt could not be read; its purchase is reported without its ids");
        return {};
    }
    return {Text(read->Purchase, "orderId"), read->TransactionId};
}

bool IapUtils::ReceiptMatches(std::string_view receipt, std::string_view productId, std::string_view transactionId) {
    if (receipt.empty() || productId.empty() || transactionId.empty()) return false;
    const auto read = Read(receipt);
    if (!read) return false;
    return Text(read->Purchase, "productId") == productId && read->TransactionId == transactionId &&
           !Text(read->Purchase, "orderId").empty() && !Text(read->Purchase, "purchaseToken").empty();
}

}  // namespace Game::Runtime::Services::Economy
