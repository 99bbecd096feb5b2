#pragma once
// The two offer buttons on the left of the gameplay screen: the no-ads pass, and the simple
// no-ads offer (no forced ads, or the bundle where that is the one the group shows). Each shows
// while its offer can be bought, with its discount and time left while one runs, and opens the
// no-ads window on its offer.
#include "frame/save/data/OfferType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Services::Economy {
class OfferAvailabilitySystem;
class OffersSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class UIButton;
class WindowManager;

// One offer button: its caption, or while a discount runs the percent and the time left.
struct MainScreenOfferButton {
    UIButton* Button = nullptr;
    Engine::Ui::Text* Caption = nullptr;
    Engine::GameObject* Sticker = nullptr;
    Engine::Ui::Text* StickerText = nullptr;

    void Show(const std::string& text);
    void Show(int32_t seconds, int32_t percent);
    void Hide();
    bool IsShown() const;
};

class MainScreenOffersView final : public Engine::Component {
public:
    // Builds the two buttons under the HUD's main elements.
    static MainScreenOffersView& Build(Engine::Ui::RectTransform& main);

    void InjectDependencies(Engine::Di::Container& container) override;
    void Refresh();
    void OpenDetails(bool pass);

    const MainScreenOfferButton& PassButton() const { return _noAdsPassButton; }
    const MainScreenOfferButton& NoAdsButton() const { return _noAdsButton; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowButton(MainScreenOfferButton& button, Data::OfferType type, const std::string& baseText);

    MainScreenOfferButton _noAdsPassButton;
    MainScreenOfferButton _noAdsButton;
    Data::OfferType _noAdsOfferType = Data::OfferType::NoAds;
    Services::Economy::OfferAvailabilitySystem* _availability = nullptr;
    Services::Economy::OffersSystem* _offersSystem = nullptr;
    WindowManager* _windowManager = nullptr;
    Engine::SubscriptionBag _subscriptions;
    Engine::SubscriptionBag _presses;
    float _nextTick = 0.0f;
};

}  // namespace Game::Runtime::UI
