#pragma once
// One permanent-feature offer as a panel: its title, its perks, the price on its action button
// and, while the offer runs at a discount, the old price crossed out, the discount sticker and
// the time left. As a buy panel (inside the no-ads window) its button buys the offer; as a
// teaser card elsewhere it opens the no-ads window on this offer.
#include "frame/save/data/OfferType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <array>
#include <string>

namespace Engine::Ui {
class Text;
}
namespace Game::Runtime::Services::Economy {
class IapPriceService;
class OffersSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class UIButton;
class WindowManager;

class NoAdsPopup final : public Engine::Component {
public:
    static constexpr size_t MaxPerks = 4;

    struct Parts {
        Data::OfferType Type = Data::OfferType::NoAds;
        UIButton* ActionButton = nullptr;
        bool IsBuy = true;  // a buy panel; false: a teaser card
        Engine::Ui::Text* Title = nullptr;
        std::array<Engine::Ui::Text*, MaxPerks> Perks{};
        Engine::Ui::Text* ImmediateBenefits = nullptr;
        Engine::GameObject* Crown = nullptr;
        Engine::GameObject* Discount = nullptr;  // the old price and the sticker
        Engine::Ui::Text* OldPrice = nullptr;
        Engine::Ui::Text* Sticker = nullptr;
        Engine::Ui::Text* Timer = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    const Parts& GetParts() const { return _parts; }
    Data::OfferType Type() const { return _parts.Type; }

    void Construct(WindowManager& windowManager, Services::Economy::OffersSystem& offersSystem,
                   Services::Economy::IapPriceService& iapPriceService);
    void InjectDependencies(Engine::Di::Container& container) override;

    void SetContext(std::string context) { _context = std::move(context); }
    const std::string& Context() const { return _context; }
    void Refresh();
    void PressActionButton();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void WriteFixedTexts();
    void ShowTime();

    Parts _parts;
    WindowManager* _windowManager = nullptr;
    Services::Economy::OffersSystem* _offersSystem = nullptr;
    Services::Economy::IapPriceService* _iapPriceService = nullptr;
    std::string _context;
    Engine::Subscription _press;
    Engine::SubscriptionBag _shown;
    bool _timerRunning = false;
    float _nextTick = 0.0f;
};

}  // namespace Game::Runtime::UI
