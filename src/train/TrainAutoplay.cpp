/*
 * Keeps one scripted finger in a function-local static, so whether it exists is also the answer to
 * whether the screen is held.
 */
#include "train/TrainAutoplay.h"

#include "platform/input/ScriptedTouches.h"

#include <memory>

namespace Game::Runtime::Gameplay::Train {

namespace {
std::unique_ptr<Engine::ScriptedTouches>& Finger() {
    static std::unique_ptr<Engine::ScriptedTouches> finger;
    return finger;
}
constexpr float kWholeRun = 1.0e9f;
}  // namespace

void TrainAutoplay::HoldScreenForRun(glm::vec2 point) {
    // An earlier finger is uninstalled before it is replaced, so two are not installed at once.
    Release();
    auto& finger = Finger();
    finger = std::make_unique<Engine::ScriptedTouches>();
    finger->Press(point).Hold(kWholeRun);
    finger->Install();
}

void TrainAutoplay::Release() {
    if (auto& finger = Finger()) {
        finger->Uninstall();
        finger.reset();
    }
}

bool TrainAutoplay::IsHolding() { return Finger() != nullptr; }

}  // namespace Game::Runtime::Gameplay::Train
