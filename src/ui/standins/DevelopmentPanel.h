#pragma once
// Stand-in for the development panel until the real one exists: bound in the gameplay scope, does nothing.
#include "platform/core/Component.h"

namespace Game::Runtime::UI {

class DevelopmentPanel final : public Engine::Component {};

}  // namespace Game::Runtime::UI
