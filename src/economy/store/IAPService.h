#pragma once
// The store as the game sees it: connect, buy a product and await the store's answer, restore,
// and the events by which paid products reach whoever grants them.
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/data/OrderedSet.h"

#include <string>

namespace Game::Runtime::Services::Economy {

struct IapPurchase;

class IAPService {
public:
    virtual ~IAPService() = default;

    // Starts the store connection; never waited for, failures stay inside the service.
    virtual void Init() = 0;
    // True when the store reported the order paid and it was granted.
    virtual Engine::Task<bool> Purchase(const IapPurchase& purchase, std::string context) = 0;
    virtual Engine::Task<bool> RestorePurchasesAsync() = 0;
    virtual bool ShouldShowRestorePurchasesButton() const = 0;

    // The product ids of the player's confirmed orders, after every fetch and restore.
    Engine::Event<const Engine::OrderedSet<std::string>&> LoadAllPurchases;
    // A product was just paid for (its receipt checked) and is about to be confirmed.
    Engine::Event<const std::string&> OnJustPurchased;
    // A paid order that no purchase waits for (paid after a deferral, or delivered again at a
    // start): its grant is decided here, saved, and only then is the order confirmed.
    Engine::Event<const std::string&> OnDeliveredWithoutBuyer;
};

}  // namespace Game::Runtime::Services::Economy
