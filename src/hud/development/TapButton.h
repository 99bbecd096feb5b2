#pragma once
// A hidden opener: every tap counts, and the threshold-th tap raises OpenEvent and starts over.
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/ui/PointerHandler.h"

namespace Game::Runtime::Gameplay::UI::Development {

class TapButton final : public Engine::Component, public Engine::Ui::PointerHandler {
public:
    int _openTapThreshold = 3;
    Engine::Event<> OpenEvent;

    bool WantsPress() const override { return true; }
    void OnPointerClick(Engine::Ui::PointerEventData&) override { Tap(); }
    void Tap();
    int TapCount() const { return _tapCount; }

private:
    int _tapCount = 0;
};

}  // namespace Game::Runtime::Gameplay::UI::Development
