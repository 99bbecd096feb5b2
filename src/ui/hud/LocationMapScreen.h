#pragma once
// Replaces the gameplay screen while the player looks at the locations map.
#include "ui/hud/BaseHudScreen.h"

namespace Game::Runtime::UI {

class LocationMapScreen final : public BaseHudScreen {};

}  // namespace Game::Runtime::UI
