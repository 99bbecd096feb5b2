#pragma once
// The hold message of the tutorial: the text in gray at first, turning to full colour from one
// side as the player holds on. A clipping mask over the gray copy gives way to the coloured text
// beneath it; the padding that moves the mask is measured on the text, so the wipe starts at the
// first letter however wide the message area is.
#include "platform/core/Component.h"

#include <glm/glm.hpp>

#include <string>

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class TutorialMessageWipe final : public Engine::Component {
public:
    enum class WipeDirection { LeftToRight = 0, RightToLeft = 1 };

    struct Parts {
        Engine::Ui::RectTransform* Mask = nullptr;  // a RectMask over the area
        Engine::Ui::RectTransform* Rect = nullptr;  // the message area
        Engine::Ui::Text* Text = nullptr;           // the coloured message
        Engine::Ui::Text* GrayText = nullptr;       // the gray copy, inside the mask
    };
    void SetParts(const Parts& parts);

    WipeDirection _direction = WipeDirection::LeftToRight;
    glm::vec4 _grayColor{0.45f, 0.45f, 0.45f, 1.0f};

    Engine::Ui::Text* Text() const { return _parts.Text; }
    Engine::Ui::RectTransform* Rect() const { return _parts.Rect; }
    void SetText(const std::string& text);
    void CacheTextSize();
    void SyncGrayText();
    void SetProgress(float value);
    void ResetWipe();

    // Left and right paddings of the mask now, in canvas units.
    glm::vec2 Padding() const { return _padding; }
    glm::vec2 CachedTextSize() const { return {_cachedTextW, _cachedTextH}; }

private:
    void ApplyPadding(glm::vec2 padding);

    Parts _parts;
    float _cachedTextW = 0.0f;
    float _cachedTextH = 0.0f;
    glm::vec2 _padding{0.0f};
};

}  // namespace Game::Runtime::UI
