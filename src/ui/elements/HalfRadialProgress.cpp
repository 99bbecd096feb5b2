/*
 * Holds the two scale ends of the gauge and sets its background fill. The background has to be
 * given through SetParts before Awake for its fill to be set on waking; otherwise SetMaxRangeScale
 * must be called again.
 */
#include "ui/elements/HalfRadialProgress.h"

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

void HalfRadialProgress::SetParts(Engine::Ui::Image* fill, Engine::Ui::Image* fillBG, Engine::Ui::Text* textValue) {
    _fill = fill;
    _fillBG = fillBG;
    _textValue = textValue;
}

void HalfRadialProgress::Awake() {
    SetMaxRangeScale(1.0f);
    _minScaleprogress = Clamp01(_minScaleprogress);
}

void HalfRadialProgress::SetMaxRangeScale(float) {
    _maxScaleprogress = 1.0f;
    if (_fillBG) _fillBG->FillAmount = 1.015f;
}

// Out-of-range input is pulled to the nearest end, so 1.4 is stored as 1 and NaN as 0.
void HalfRadialProgress::SetMinRangeScale(float value) { _minScaleprogress = Clamp01(value); }

void HalfRadialProgress::OnDestroy() {
    // The tween is checked first because it may be absent or already finished.
    if (_sec && _sec->IsActive()) _sec->Kill();
}

}  // namespace Game::Runtime::UI
