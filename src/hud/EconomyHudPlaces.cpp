/*
 * Answers each request from the gameplay screen at the time of the call and caches nothing; the
 * screen is held by reference and has to outlive this object.
 */
#include "hud/EconomyHudPlaces.h"

#include "hud/GameplayScreen.h"
#include "hud/HudButtonsController.h"
#include "platform/ui/RectTransform.h"

namespace Game::Runtime::UI {

AdsButtonHolder* EconomyHudPlaces::AdsButtons() const { return _screen.AdsButtons(); }

Engine::Ui::RectTransform* EconomyHudPlaces::ScreenRect() const {
    return _screen.gameObject().GetComponent<Engine::Ui::RectTransform>();
}

TimeWarpButtonView* EconomyHudPlaces::TimeWarpButton() const {
    // The screen may have no HUD buttons, so callers have to accept a null button.
    return _screen.HudButtons() ? _screen.HudButtons()->TimeWarpButton : nullptr;
}

}  // namespace Game::Runtime::UI
