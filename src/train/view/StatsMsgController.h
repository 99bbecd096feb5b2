#pragma once
// A short coloured message on one label: shown for a while, or pulsed twice between the colour
// and a paler version of it, then the label is empty and white again. A newer message replaces
// the one showing.
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <glm/vec4.hpp>

#include <memory>
#include <string>

namespace Engine::Ui {
class Text;
}

namespace Game::Runtime::Gameplay::Train {

class StatsMsgController final : public Engine::Component {
public:
    static constexpr float PaleAlpha = 0.65f;
    static constexpr float PulseScale = 1.1f;

    void SetLabel(Engine::Ui::Text& label) { _statsMsgText = &label; }

    // Not animated: the text stays for `seconds` of game time. Animated: four steps of a quarter
    // of `seconds` each, to the colour and 1.1 times the size, back to pale and 1, twice.
    Engine::Task<void> ShowMsgAsync(std::string text, glm::vec4 color, bool isAnimated, float seconds);
    void ClearMsg();
    void Kill();

protected:
    void OnDestroy() override { Kill(); }

private:
    void ResetLabel();

    Engine::Ui::Text* _statsMsgText = nullptr;
    std::unique_ptr<Engine::CancellationTokenSource> _cts;
    Engine::TweenPtr _sec;
};

}  // namespace Game::Runtime::Gameplay::Train
