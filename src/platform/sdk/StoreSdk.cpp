/*
 * Plays a store whose account moves orders from pending to confirmed and survives restarts in a
 * JSON file. A controller connects, fetches, then buys; a paid order is added to pending, saved,
 * and only then announced, and ConfirmPurchase moves it to the history. Held and deferred
 * purchases wait in memory until ReleaseHeld or DeliverDeferred turns them into paid orders for
 * the connected controllers. Behaviour, account and the controller list are shared by the whole
 * process, and events are raised during the call, so handlers may call back into the store.
 */
#include "platform/sdk/StoreSdk.h"

#include "platform/core/LineWriter.h"
#include "platform/core/Log.h"
#include "platform/data/Json.h"
#include "platform/resources/Resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace Engine {
namespace {

// Only confirmed, pending and nextOrder reach the file. Deferred and held purchases and
// confirmedCount start afresh whenever the account is loaded, so confirmedCount can be smaller
// than the history.
struct Account {
    std::vector<StoreOrder> confirmed;  // every confirmed order (the purchase history)
    std::vector<StoreOrder> pending;    // paid, not yet confirmed: delivered again at the next fetch
    std::vector<std::pair<std::string, std::string>> deferred;  // (product id, order id)
    std::optional<std::string> held;                            // the product of the open store sheet
    uint64_t nextOrder = 1;
    int32_t confirmedCount = 0;
};

struct State {
    StoreSdk::Behaviour behaviour;
    Account account;
    std::string loadedFrom;  // the data folder whose account is loaded
    bool loaded = false;
    // Not owned: each controller adds itself when constructed and removes itself when destroyed.
    std::vector<StoreSdk::Controller*> controllers;
};

State& S() {
    static State state;
    return state;
}

std::string AccountPath() {
    const auto& dir = Resources::DataDir();
    return dir.empty() ? std::string() : (std::filesystem::path(dir) / StoreSdk::ACCOUNT_FILE).string();
}

Json::Value OrderJson(const StoreOrder& order) {
    Json::Value o = Json::Value::object();
    // Only the first cart item is kept, which is enough because paid orders here are built with
    // exactly one.
    o["product"] = order.Cart.empty() ? std::string() : order.Cart[0].ProductId;
    o["transaction"] = order.TransactionId;
    o["receipt"] = order.Receipt;
    return o;
}

void UpgradeReceipt(StoreOrder& order);

// An entry that lacks one of the three texts gives nothing and is skipped by the caller, so one
// bad entry does not cost the rest of the account.
std::optional<StoreOrder> OrderFrom(const Json::Value& o) {
    if (!o.is_object() || !o.contains("product") || !o["product"].is_string() || !o.contains("transaction") ||
        !o["transaction"].is_string() || !o.contains("receipt") || !o["receipt"].is_string())
        return std::nullopt;
    StoreOrder order;
    order.Cart.push_back({o["product"].get<std::string>()});
    order.TransactionId = o["transaction"].get<std::string>();
    order.Receipt = o["receipt"].get<std::string>();
    UpgradeReceipt(order);
    return order;
}

// The account file is written on the line writer's thread, in the order it changed: creating or
// rewriting a file cost a purchase's frame more than everything else the purchase did.
void WriteAccount(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::trunc);
    out << text;
    if (!out) Log::Warning("[Store] The store account could not be written");
}

// The account of the current data folder, read once per folder.
Account& LoadedAccount() {
    auto& s = S();
    const std::string path = AccountPath();
    // Comparing the path makes a change of data folder load that folder's account instead of
    // carrying the old one over.
    if (s.loaded && s.loadedFrom == path) return s.account;
    LineWriter::Shared().Flush();  // a write still on its way is read back as written
    // Set before the file is read, so each early return below leaves a valid empty account that is
    // not read again for this folder.
    s.account = {};
    s.loaded = true;
    s.loadedFrom = path;
    if (path.empty() || !std::filesystem::exists(path)) return s.account;
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    auto doc = Json::Parse(text.str(), "store account");
    if (!doc || !doc->is_object()) {
        Log::Warning("[Store] The store account file is unreadable; starting with an empty account");
        return s.account;
    }
    auto orders = [&](const char* key, std::vector<StoreOrder>& into) {
        if (!doc->contains(key) || !(*doc)[key].is_array()) return;
        for (const auto& o : (*doc)[key])
            if (auto order = OrderFrom(o)) into.push_back(*order);
    };
    orders("confirmed", s.account.confirmed);
    orders("pending", s.account.pending);
    // The counter never falls below 1, and a missing or negative number leaves the default of 1.
    if (doc->contains("next_order") && (*doc)["next_order"].is_number_unsigned())
        s.account.nextOrder = std::max<uint64_t>(1, (*doc)["next_order"].get<uint64_t>());
    return s.account;
}

// `waits`: returns once the file is written. A paid order is on the disk before it is delivered,
// so a crash in between brings it again; a confirmation may land later (lost, it only brings an
// order again that the game finds granted and confirms).
void SaveAccount(bool waits) {
    std::string path = AccountPath();
    if (path.empty()) return;
    const auto& a = S().account;
    Json::Value doc = Json::Value::object();
    doc["confirmed"] = Json::Value::array();
    for (const auto& o : a.confirmed) doc["confirmed"].push_back(OrderJson(o));
    doc["pending"] = Json::Value::array();
    for (const auto& o : a.pending) doc["pending"].push_back(OrderJson(o));
    doc["next_order"] = a.nextOrder;
    // The text is built here and moved into the task together with the path, so the writer's
    // thread never touches the live account.
    LineWriter::Shared().Post([path = std::move(path), text = Json::Dump(doc, 1)] { WriteAccount(path, text); });
    if (waits) LineWriter::Shared().Flush();
}

// The same seed and length give the same token, which lets a token be rebuilt from its order id
// instead of being stored beside it.
std::string HexToken(uint64_t seed, size_t length) {
    std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + 17);
    static constexpr char digits[] = "0123456789abcdef";
    std::string token;
    for (size_t i = 0; i < length; ++i) token += digits[random() % 16];
    return token;
}

std::string NewOrderId() {
    auto& a = LoadedAccount();
    const uint64_t n = a.nextOrder++;
    // For n = 1 this gives "GPA.3301-", four hex digits and "-1". The middle number repeats every
    // 1000 orders; the full n at the end keeps ids apart. The raised counter is saved with the
    // next SaveAccount.
    return "GPA." + std::to_string(3300 + n % 1000) + "-" + HexToken(n, 4) + "-" + std::to_string(n);
}

// std::hash promises equal results only within one run, so saved orders keep their token as text
// and it is not worked out again after loading.
std::string PurchaseToken(const std::string& orderId) { return HexToken(std::hash<std::string>{}(orderId), 32); }

// The store library's unified receipt of a Play purchase: the purchase record is JSON text inside
// the payload's JSON text, and the transaction id is the purchase token.
std::string UnifiedReceipt(const std::string& productId, const std::string& orderId, const std::string& token,
                           const std::string& transactionId) {
    Json::Value purchase = Json::Value::object();
    purchase["orderId"] = orderId;
    purchase["packageName"] = "com.railtrip.game";
    purchase["productId"] = productId;
    purchase["purchaseToken"] = token;
    Json::Value payload = Json::Value::object();
    // Dumped to text here and once more as part of the payload, so a reader parses three times:
    // the receipt, its Payload, then json.
    payload["json"] = Json::Dump(purchase);
    payload["signature"] = HexToken(std::hash<std::string>{}(token), 64);
    Json::Value receipt = Json::Value::object();
    receipt["Store"] = S().behaviour.Platform;
    receipt["TransactionID"] = transactionId;
    receipt["Payload"] = Json::Dump(payload);
    return Json::Dump(receipt);
}

std::string ReceiptFor(const std::string& productId, const std::string& orderId) {
    const std::string token = PurchaseToken(orderId);
    return UnifiedReceipt(productId, orderId, token, token);
}

// Accounts kept by earlier builds hold receipts with the purchase record as a plain object; they
// are rewritten in the unified shape with the same order, token and transaction.
void UpgradeReceipt(StoreOrder& order) {
    const auto doc = Json::Value::parse(order.Receipt, nullptr, false);
    // Current receipts hold Payload as text and leave here unchanged, as does text that does not
    // parse. That makes it fine to run on every loaded order.
    if (!doc.is_object() || !doc.contains("Payload") || !doc["Payload"].is_object()) return;
    const auto& old = doc["Payload"];
    const auto text = [&](const char* key) {
        return old.contains(key) && old[key].is_string() ? old[key].get<std::string>() : std::string();
    };
    order.Receipt = UnifiedReceipt(text("productId"), text("orderId"), text("purchaseToken"), order.TransactionId);
}

StoreOrder PaidOrder(const std::string& productId, const std::string& orderId) {
    StoreOrder order;
    order.Cart.push_back({productId});
    // The transaction id comes from the real order id even when the receipt is forged, so the two
    // disagree: the receipt then carries the token of the order id with "-0" added.
    order.TransactionId = PurchaseToken(orderId);
    auto& b = S().behaviour;
    if (b.ForgeNextReceipt) {
        b.ForgeNextReceipt = false;
        // A receipt lifted from another purchase.
        order.Receipt = ReceiptFor(productId, orderId + "-0");
    } else {
        order.Receipt = ReceiptFor(productId, orderId);
    }
    return order;
}

// Only asked for non-consumables, which can be owned once.
bool Owns(const std::string& productId) {
    // Pending orders count as owned too, so a paid but unconfirmed product cannot be bought a
    // second time.
    const auto& a = LoadedAccount();
    auto same = [&](const StoreOrder& o) { return !o.Cart.empty() && o.Cart[0].ProductId == productId; };
    return std::any_of(a.confirmed.begin(), a.confirmed.end(), same) ||
           std::any_of(a.pending.begin(), a.pending.end(), same);
}

}  // namespace

StoreSdk::Behaviour& StoreSdk::Configure() { return S().behaviour; }

// Controllers stay registered and connected, and the account file is not deleted: the next access
// loads whatever the current data folder holds.
void StoreSdk::Reset() {
    LineWriter::Shared().Flush();  // into the folder it was meant for, before that folder may go
    auto& s = S();
    s.behaviour = {};
    s.account = {};
    s.loaded = false;
    s.loadedFrom.clear();
}

std::vector<StoreOrder> StoreSdk::AccountOrders() { return LoadedAccount().confirmed; }
int32_t StoreSdk::ConfirmedCount() { return LoadedAccount().confirmedCount; }

void StoreSdk::Deliver(const StoreOrder& order) {
    // Loops over a copy, since a handler may create a controller, and that would grow the shared
    // list during the loop.
    const auto controllers = S().controllers;
    for (auto* c : controllers)
        if (c->_connected) c->OnPurchasePending(order);
}

bool StoreSdk::ReleaseHeld(bool pay) {
    auto& a = LoadedAccount();
    if (!a.held) return false;
    const std::string productId = *a.held;
    // Cleared before any event goes out, so a handler that calls ReleaseHeld again gets false. The
    // product id was copied first because the reset destroys it.
    a.held.reset();
    if (!pay) {
        StoreOrder attempt;
        attempt.Cart.push_back({productId});
        for (auto* c : S().controllers)
            if (c->_connected) c->OnPurchaseFailed(attempt, StoreFailure{"UserCancelled", "UserCancelled"});
        return true;
    }
    const StoreOrder order = PaidOrder(productId, NewOrderId());
    // Kept as pending even when no controller is connected; the next FetchPurchases then brings
    // it.
    a.pending.push_back(order);
    SaveAccount(/*waits=*/true);
    Deliver(order);
    return true;
}

bool StoreSdk::DeliverDeferred() {
    auto& a = LoadedAccount();
    if (a.deferred.empty()) return false;
    // Copies the oldest entry, because the erase below destroys it. The order id is the one given
    // out when the purchase was deferred.
    const auto [productId, orderId] = a.deferred.front();
    a.deferred.erase(a.deferred.begin());
    const StoreOrder order = PaidOrder(productId, orderId);
    a.pending.push_back(order);
    SaveAccount(/*waits=*/true);
    Deliver(order);
    return true;
}

StoreSdk::Controller::Controller(std::vector<StoreProductDefinition> catalogue) : _catalogue(std::move(catalogue)) {
    S().controllers.push_back(this);
}

StoreSdk::Controller::~Controller() {
    auto& c = S().controllers;
    // Without this, a later Deliver or ReleaseHeld would call into a destroyed controller.
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
}

void StoreSdk::Controller::Connect() {
    if (!S().behaviour.Reachable) {
        OnStoreDisconnected("the store cannot be reached");
        return;
    }
    LoadedAccount();
    // Set before the event, so a handler of OnStoreConnected can fetch or buy at once.
    _connected = true;
    OnStoreConnected();
}

void StoreSdk::Controller::FetchProducts() {
    if (!_connected || S().behaviour.FailProductsFetch) {
        OnProductsFetchFailed(_connected ? "ProductsUnavailable" : "NotConnected");
        return;
    }
    const auto& b = S().behaviour;
    _products.clear();
    for (const auto& d : _catalogue) {
        StoreProduct p;
        p.Definition = d;
        auto id = d.StoreIds.find(b.Platform);
        // The id for the active platform is preferred; a product without one goes by its
        // definition id.
        p.StoreSpecificId = id != d.StoreIds.end() ? id->second : d.Id;
        auto price = b.LocalizedPrices.find(d.Id);
        // A product without an entry in LocalizedPrices gets an empty price text, and the numeric
        // LocalizedPrice stays at 0.
        p.LocalizedPriceString = price != b.LocalizedPrices.end() ? price->second : std::string();
        p.IsoCurrencyCode = "USD";
        _products.push_back(std::move(p));
    }
    OnProductsFetched(_products);
}

void StoreSdk::Controller::FetchPurchases() {
    if (!_connected || S().behaviour.FailPurchasesFetch) {
        OnPurchasesFetchFailed(_connected ? "the purchases could not be read" : "not connected");
        return;
    }
    const auto& a = LoadedAccount();
    OnPurchasesFetched(a.confirmed);
    // Paid orders nobody confirmed (the game was closed in between) come again.
    const auto pending = a.pending;
    // Runs over a copy because a handler may confirm the order at once, which erases it from the
    // account's pending list.
    for (const auto& order : pending) OnPurchasePending(order);
}

// The checks run in a fixed order, and a one-shot switch is used up only when its own check is
// reached. With both CancelNextPurchase and FailNextPurchase set, the first purchase is cancelled
// and the second one fails.
void StoreSdk::Controller::PurchaseProduct(const std::string& productId) {
    auto& b = S().behaviour;
    StoreOrder attempt;
    attempt.Cart.push_back({productId});
    auto fail = [&](std::string reason) { OnPurchaseFailed(attempt, StoreFailure{reason, reason}); };
    if (!_connected) return fail("PurchasingUnavailable");
    const auto def = std::find_if(_catalogue.begin(), _catalogue.end(), [&](const auto& d) { return d.Id == productId; });
    if (def == _catalogue.end()) return fail("ProductUnavailable");
    if (b.CancelNextPurchase) {
        b.CancelNextPurchase = false;
        return fail("UserCancelled");
    }
    if (b.FailNextPurchase) {
        const std::string reason = *b.FailNextPurchase;
        b.FailNextPurchase.reset();
        // This reason is special: the failure arrives with an empty cart, so a handler must not
        // count on a first item being there.
        if (reason == "EmptyCart") {
            OnPurchaseFailed(StoreOrder{}, StoreFailure{"Unknown", "the order came back without items"});
            return;
        }
        return fail(reason);
    }
    // Stands before the hold and defer checks, so a refused duplicate leaves those switches armed
    // for the next purchase.
    if (def->Type == StoreProductType::NonConsumable && Owns(productId)) return fail("DuplicateTransaction");
    auto& a = LoadedAccount();
    if (b.HoldNextPurchase) {
        b.HoldNextPurchase = false;
        // No event is raised now; the answer comes from ReleaseHeld. There is one slot, so holding
        // another purchase replaces this product.
        a.held = productId;
        return;
    }
    if (b.DeferNextPurchase) {
        b.DeferNextPurchase = false;
        // The order id is fixed now, but the announced order carries only the product: transaction
        // id and receipt come into being when DeliverDeferred pays it.
        a.deferred.emplace_back(productId, NewOrderId());
        StoreOrder deferred;
        deferred.Cart.push_back({productId});
        OnPurchaseDeferred(deferred);
        return;
    }
    const StoreOrder order = PaidOrder(productId, NewOrderId());
    a.pending.push_back(order);
    SaveAccount(/*waits=*/true);
    // Raised on this controller alone, while ReleaseHeld and DeliverDeferred address every
    // connected one.
    OnPurchasePending(order);
}

void StoreSdk::Controller::ConfirmPurchase(const StoreOrder& order) {
    auto& a = LoadedAccount();
    // Matched by transaction id only. The stored order, not the caller's copy, goes into the
    // history, and confirming an unknown or already confirmed order does nothing and raises no
    // event.
    auto it = std::find_if(a.pending.begin(), a.pending.end(),
                           [&](const StoreOrder& o) { return o.TransactionId == order.TransactionId; });
    if (it == a.pending.end()) return;
    // A copy, since the erase ends the life of the element.
    const StoreOrder confirmed = *it;
    a.pending.erase(it);
    // The account's history keeps consumed packs too, as the store's purchase history does.
    a.confirmed.push_back(confirmed);
    ++a.confirmedCount;
    SaveAccount(/*waits=*/false);
    OnPurchaseConfirmed(confirmed);
}

void StoreSdk::Controller::RestoreTransactions(std::function<void(bool, std::string)> callback) {
    const auto& b = S().behaviour;
    if (b.Platform != AppleAppStore) {
        if (callback) callback(false, "restore is an Apple platform operation");
        return;
    }
    if (!_connected || b.FailRestore) {
        if (callback) callback(false, "the restore failed");
        return;
    }
    // Success is reported before the restored orders arrive, so a callback cannot expect them yet.
    // A failed restore raises no purchase event.
    if (callback) callback(true, "");
    OnPurchasesFetched(LoadedAccount().confirmed);
}

// Searches by definition id, not by the store's own id, among the products of the last successful
// fetch; before the first one it finds nothing.
std::optional<StoreProduct> StoreSdk::Controller::GetProduct(const std::string& productId) const {
    for (const auto& p : _products)
        if (p.Definition.Id == productId) return p;
    return std::nullopt;
}

}  // namespace Engine
