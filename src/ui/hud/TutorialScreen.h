#pragma once
// The overlay that tutorial steps write their messages on; its own behaviour comes with the tutorial.
#include "ui/hud/BaseHudScreen.h"

namespace Game::Runtime::UI {

class TutorialScreen final : public BaseHudScreen {};

}  // namespace Game::Runtime::UI
