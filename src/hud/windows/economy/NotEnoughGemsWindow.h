#pragma once
// Opened whenever a gem payment falls short: the six gem packs of the store, each with its gems,
// its earlier smaller amount, its store price and, while the player still sees forced ads, the
// no-ads mark of the larger packs. Buying one closes the window; a failed purchase leaves it open.
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "ui/windows/BaseUIWindow.h"

#include <array>
#include <glm/vec3.hpp>

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::Services::Economy {
class IapPriceService;
class PlayerFeatures;
class ShopGemsSystem;
}  // namespace Game::Runtime::Services::Economy

namespace Game::Runtime::UI {

class DailyGemsView;
class UIButton;

class NotEnoughGemsWindow final : public BaseUIWindow {
public:
    static constexpr const char* TemplateName = "ui/windows/NotEnoughGemsWindow";
    static constexpr size_t RowsCount = 6;
    static void BuildTemplate(Engine::GameObject& root);

    // One gem-pack card.
    struct Row {
        Engine::Ui::Text* Amount = nullptr;
        Engine::Ui::Text* OldAmount = nullptr;
        Engine::GameObject* OldAmountStrike = nullptr;
        Engine::GameObject* NoAdsIcon = nullptr;
        UIButton* BuyButton = nullptr;
        Engine::Ui::Text* Price = nullptr;
    };
    const Row& GetRow(size_t index) const { return _gemsItems[index]; }
    DailyGemsView* DailyGems() const { return _dailyGemsView; }
    void RefreshGemsPacks();

protected:
    void OnInit() override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Task<void> BuyGems(int32_t index, glm::vec3 from);

    std::array<Row, RowsCount> _gemsItems{};
    Engine::Ui::Text* _notEnoughGemsText = nullptr;
    Engine::Ui::Text* _bestOfferForYouText = nullptr;
    Engine::Ui::Text* _topSalesText = nullptr;
    DailyGemsView* _dailyGemsView = nullptr;
    Services::Economy::ShopGemsSystem* _shopGemsSystem = nullptr;
    Services::Economy::PlayerFeatures* _playerFeatures = nullptr;
    Services::Economy::IapPriceService* _iapPriceService = nullptr;
    Engine::SubscriptionBag _shown;
    Engine::SubscriptionBag _presses;
};

}  // namespace Game::Runtime::UI
