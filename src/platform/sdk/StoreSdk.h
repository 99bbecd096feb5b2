#pragma once
// Local stand-in of the platform store behind the in-app purchase library: a catalogue of
// product definitions with store-specific ids, connect, product fetch with localised price texts,
// the account's confirmed orders, purchase by product id answered as pending (paid, waiting for
// confirmation), failed, deferred or cancelled, confirmation, and restore on Apple platforms.
// Nothing reaches a real store. The account (its orders) is kept in "store_account.json" of the
// data folder, so a fresh save on the same folder finds its earlier purchases, as a reinstall
// does. Tests steer the next answers through StoreSdk::Behaviour.
#include "platform/core/Event.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

enum class StoreProductType : int32_t { Consumable = 0, NonConsumable = 1 };

struct StoreProductDefinition {
    std::string Id;
    StoreProductType Type = StoreProductType::Consumable;
    std::map<std::string, std::string> StoreIds;  // store name ("GooglePlay", "AppleAppStore") -> id there
    std::string Payout;                          // payout name, quantity 1
};

struct StoreProduct {
    StoreProductDefinition Definition;
    std::string StoreSpecificId;
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
    double LocalizedPrice = 0.0;
};

struct StoreCartItem {
    std::string ProductId;  // the definition id
};

struct StoreOrder {
    std::vector<StoreCartItem> Cart;
    std::string TransactionId;
    // The unified receipt, JSON text: {"Store", "TransactionID" (the purchase token), "Payload": JSON
    // text {"json": JSON text {"orderId", "productId", "purchaseToken", ...}, "signature"}}.
    std::string Receipt;
};

struct StoreFailure {
    std::string Reason;  // "UserCancelled", "PaymentDeclined", "ProductUnavailable", ...
    std::string Message;
};

class StoreSdk {
public:
    static constexpr const char* GooglePlay = "GooglePlay";
    static constexpr const char* AppleAppStore = "AppleAppStore";
    static constexpr const char* ACCOUNT_FILE = "store_account.json";

    // How the store answers; process-wide, for tests and runs.
    struct Behaviour {
        std::string Platform = GooglePlay;      // which store the device talks to
        bool Reachable = true;                  // false: connect reports a disconnection
        bool FailProductsFetch = false;
        bool FailPurchasesFetch = false;
        std::optional<std::string> FailNextPurchase;  // the failure reason of the next purchase
        bool CancelNextPurchase = false;              // the player closes the store sheet
        bool DeferNextPurchase = false;               // waiting for a parent's approval, say
        bool HoldNextPurchase = false;                // the store sheet stays open until ReleaseHeld
        bool ForgeNextReceipt = false;                // the next paid order carries a receipt of another order
        bool FailRestore = false;
        std::map<std::string, std::string> LocalizedPrices;  // definition id -> price text; absent: the built-in text
    };
    static Behaviour& Configure();
    // Back to a reachable Google Play store with an empty account (tests).
    static void Reset();

    // The store pays a deferred purchase: it arrives as a pending order, also when nobody waits.
    // False when nothing was deferred.
    static bool DeliverDeferred();
    // The player answers the held store sheet: pays, or closes it. False when nothing is held.
    static bool ReleaseHeld(bool pay);
    // Orders paid and confirmed on this account, in order (consumed packs included, as the
    // store's purchase history lists them).
    static std::vector<StoreOrder> AccountOrders();
    static int32_t ConfirmedCount();

    // One controller per purchase service.
    class Controller {
    public:
        explicit Controller(std::vector<StoreProductDefinition> catalogue);
        ~Controller();
        Controller(const Controller&) = delete;
        Controller& operator=(const Controller&) = delete;

        // Each answer comes through the events, on the main thread, during the call.
        void Connect();
        void FetchProducts();
        void FetchPurchases();
        void PurchaseProduct(const std::string& productId);
        void ConfirmPurchase(const StoreOrder& order);
        // Apple platforms only: the callback gets (success, message); restored orders come again
        // as fetched purchases.
        void RestoreTransactions(std::function<void(bool, std::string)> callback);

        std::optional<StoreProduct> GetProduct(const std::string& productId) const;
        const std::vector<StoreProductDefinition>& Catalogue() const { return _catalogue; }

        Event<> OnStoreConnected;
        Event<std::string> OnStoreDisconnected;
        Event<std::vector<StoreProduct>> OnProductsFetched;
        Event<std::string> OnProductsFetchFailed;
        Event<std::vector<StoreOrder>> OnPurchasesFetched;
        Event<std::string> OnPurchasesFetchFailed;
        Event<StoreOrder> OnPurchasePending;
        Event<StoreOrder, StoreFailure> OnPurchaseFailed;
        Event<StoreOrder> OnPurchaseDeferred;
        Event<StoreOrder> OnPurchaseConfirmed;

    private:
        friend class StoreSdk;
        std::vector<StoreProductDefinition> _catalogue;
        std::vector<StoreProduct> _products;
        bool _connected = false;
    };

private:
    static void Deliver(const StoreOrder& order);
};

}  // namespace Engine
