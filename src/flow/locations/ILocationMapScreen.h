#pragma once
// What the locations map needs of its screen: the list of entries, scrolled to the current one,
// the player's overall level, an entry's card, the close, and the player's presses on an entry
// and on a card's move button. The HUD's locations map screen answers; the HUD binds it.
#include "flow/locations/LocationScrollItemData.h"
#include "platform/core/Event.h"
#include "shared/locations/LocationViewData.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Game::Runtime::Systems {

class ILocationMapScreen {
public:
    using LocationViewData = Game::Assets::App::Scripts::Runtime::Gameplay::Locations::LocationViewData;

    virtual ~ILocationMapScreen() = default;

    virtual void BuildList(const std::vector<UI::LocationScrollItemData>& items) = 0;
    virtual void ScrollToCurrent(int32_t currentIndex, int32_t totalCount) = 0;
    virtual void SetGeneralLevel(int32_t level) = 0;
    // The card of one entry, shown at once and filled.
    virtual void ShowMapItemWindow(const LocationViewData& data, int32_t maxLevel, bool isNextComingLocation,
                                   int32_t coinsMultiplier) = 0;
    virtual void ClickCloseButton() = 0;

    // Told the absolute index of every entry pressed, until the subscription goes.
    [[nodiscard]] virtual Engine::Subscription SubscribeMapItemClick(std::function<void(int32_t)> handler) = 0;
    // Told the absolute index of the location a card's move button asks for.
    [[nodiscard]] virtual Engine::Subscription SubscribeMoveToNextLocation(std::function<void(int32_t)> handler) = 0;
};

}  // namespace Game::Runtime::Systems
