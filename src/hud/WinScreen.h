#pragma once
// Initialised and hidden with the others; nothing shows it.
#include "ui/windows/BaseHudScreen.h"

namespace Game::Runtime::UI {

class WinScreen final : public BaseHudScreen {};

}  // namespace Game::Runtime::UI
