/*
 * Writes a ring's fill amount, either directly or through a tween used when the value falls. A
 * smooth change replaces the previous tween, and destruction kills the one still held.
 */
#include "ui/elements/UIRadialProgressBar.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

namespace Game::Runtime::UI {

void UIRadialProgressBar::SetProgressImmediately(float value) {
    if (_fill) _fill->FillAmount = value;
}

float UIRadialProgressBar::Fill() const { return _fill ? _fill->FillAmount : 0.0f; }

void UIRadialProgressBar::SetProgressSmooth(float value, float duration) {
    if (_sec) _sec->Kill();
    _sec.reset();
    if (!_fill) return;
    // From 0.4, a target of 0.7 is set at once, while 0.1 is tweened. An equal value takes the
    // direct path too, so no tween is made for it.
    if (value >= _fill->FillAmount) {
        _fill->FillAmount = value;
        return;
    }
    _sec = Engine::Ui::UiTweens::FillAmount(*_fill, value, duration);
    _sec->SetLink(gameObject());
}

void UIRadialProgressBar::SetText(const std::string& text) {
    if (_textValue) _textValue->SetText(text);
}

void UIRadialProgressBar::OnDestroy() {
    if (_sec) _sec->Kill();
    _sec.reset();
}

}  // namespace Game::Runtime::UI
