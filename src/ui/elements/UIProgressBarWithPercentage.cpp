/*
 * Shows a progress value through an image's fill amount, with an optional text set separately. The
 * value is kept in the bar as well, so progress set before the image exists appears once SetParts
 * runs.
 */
#include "ui/elements/UIProgressBarWithPercentage.h"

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

void UIProgressBarWithPercentage::SetParts(Engine::Ui::Image& fill, Engine::Ui::Text* valueText) {
    _fill = &fill;
    _valueText = valueText;
    _fill->Type = Engine::Ui::ImageType::Filled;
    _fill->Fill = Engine::Ui::FillMethod::Horizontal;
    // Carries the stored progress over to a newly given image, which would otherwise keep its own
    // fill amount.
    _fill->FillAmount = _progress;
}

void UIProgressBarWithPercentage::SetProgress(float value) {
    // Values outside 0..1 pass through here: 1.2 is stored as 1.2, while SetProgressImmediately
    // stores 1.
    _progress = std::isnan(value) ? 0.0f : value;
    if (_fill) _fill->FillAmount = _progress;
}

void UIProgressBarWithPercentage::SetProgressImmediately(float value) {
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

}  // namespace Game::Runtime::UI
