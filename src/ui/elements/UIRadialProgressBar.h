#pragma once
// A ring that fills around a passenger while it boards, with the percentage inside. A fall is
// animated; a rise is shown at once.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <string>

namespace Engine::Ui {
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class UIRadialProgressBar final : public Engine::Component {
public:
    Engine::Ui::Image* _fill = nullptr;
    Engine::Ui::Text* _textValue = nullptr;

    void SetProgressImmediately(float value);
    void SetProgressSmooth(float value, float duration);
    void SetText(const std::string& text);
    float Fill() const;

protected:
    void OnDestroy() override;

private:
    Engine::TweenPtr _sec;
};

}  // namespace Game::Runtime::UI
