/*
 * Animates a bar by tweening the horizontal scale of its fill, with at most one running tween held
 * by the bar. Destruction stops it and blocks new ones.
 */
#include "ui/elements/UIProgressBar.h"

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
    // Two live tweens would both write the same scale, so the old one stops first and the new one
    // starts from where it stood.
    if (_fillTweenSec && _fillTweenSec->IsActive()) _fillTweenSec->Kill();
    _fillTweenSec = Engine::TweenShortcuts::ScaleX(*_fill, Clamp01(value), duration)->SetLink(gameObject());
}

void UIProgressBar::StopFillProcess() {
    if (_fillTweenSec && _fillTweenSec->IsActive()) _fillTweenSec->Kill();
}

void UIProgressBar::OnDestroy() {
    StopFillProcess();
    _isKilled = true;
}

}  // namespace Game::Runtime::UI
