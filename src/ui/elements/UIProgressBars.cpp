/*
 * Implements a tweened scale bar, an image-filled bar with a text, and the range limits of a
 * half-radial gauge. The scale bar owns its running tween and refuses new progress once destroyed.
 * The filled bar stores its value so it can be applied when the image arrives.
 */
#include "ui/elements/UIProgressBars.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::UI {

namespace {
// NaN would stick in a bar for good; treat it as empty.
float Clamp01(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }
}  // namespace

void UIProgressBar::SetProgress(float value, float duration) {
    if (_isKilled || !_fill) return;
    // Stops the earlier tween so that two don't pull the fill's scale towards different values.
    if (_fillTweenSec && _fillTweenSec->IsActive()) _fillTweenSec->Kill();
    _fillTweenSec = Engine::TweenShortcuts::ScaleX(*_fill, Clamp01(value), duration)->SetLink(gameObject());
}

void UIProgressBar::StopFillProcess() {
    if (_fillTweenSec && _fillTweenSec->IsActive()) _fillTweenSec->Kill();
}

void UIProgressBar::OnDestroy() {
    // The flag is set for good, so a late SetProgress can't start a tween on a destroyed bar.
    StopFillProcess();
    _isKilled = true;
}

void UIProgressBarWithPercentage::SetParts(Engine::Ui::Image& fill, Engine::Ui::Text* valueText) {
    _fill = &fill;
    _valueText = valueText;
    _fill->Type = Engine::Ui::ImageType::Filled;
    _fill->Fill = Engine::Ui::FillMethod::Horizontal;
    // Applies progress that was set before this image was attached.
    _fill->FillAmount = _progress;
}

void UIProgressBarWithPercentage::SetProgress(float value) {
    _progress = std::isnan(value) ? 0.0f : value;
    if (_fill) _fill->FillAmount = _progress;
}

void UIProgressBarWithPercentage::SetProgressImmediately(float value) {
    // Limits the value to the bar's range, so -0.3 becomes 0 and 1.2 becomes 1; SetProgress limits
    // just NaN.
    _progress = Clamp01(value);
    if (_fill) _fill->FillAmount = _progress;
}

float UIProgressBarWithPercentage::FillProgress() const { return _fill ? _fill->FillAmount : _progress; }

void UIProgressBarWithPercentage::SetFillColor(const glm::vec4& color) {
    if (_fill) _fill->Color = color;
}

void UIProgressBarWithPercentage::SetText(const std::string& text) {
    if (_valueText) _valueText->SetText(text);
}

void HalfRadialProgress::SetParts(Engine::Ui::Image* fill, Engine::Ui::Image* fillBG, Engine::Ui::Text* textValue) {
    _fill = fill;
    _fillBG = fillBG;
    _textValue = textValue;
}

// Brings both limits into range at start: the top becomes 1 and the preset bottom is clamped.
void HalfRadialProgress::Awake() {
    SetMaxRangeScale(1.0f);
    _minScaleprogress = Clamp01(_minScaleprogress);
}

void HalfRadialProgress::SetMaxRangeScale(float) {
    _maxScaleprogress = 1.0f;
    // Reaches the background just when SetParts has already supplied it; a later SetParts doesn't
    // repeat this.
    if (_fillBG) _fillBG->FillAmount = 1.015f;
}

void HalfRadialProgress::SetMinRangeScale(float value) { _minScaleprogress = Clamp01(value); }

void HalfRadialProgress::OnDestroy() {
    if (_sec && _sec->IsActive()) _sec->Kill();
}

}  // namespace Game::Runtime::UI
