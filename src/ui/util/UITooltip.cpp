/*
 * Drives a tooltip through a single tween sequence at a time. Awake prepares an invisible,
 * inactive object; Show activates it, fades and slides it in, and may queue a timed Hide; Hide
 * fades it out, deactivates it and then calls OnHidden. Both kill the running sequence before
 * building their own, and _isShown tells whether a Hide still has work to do.
 */
#include "ui/util/UITooltip.h"

#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/util/extensions/UIExtensions.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Game::Runtime::Gameplay::UI::Util {

using Game::Runtime::Util::Extensions::UIExtensions;

void UITooltip::Awake() {
    _rect = gameObject().GetComponent<Engine::Ui::RectTransform>();
    _canvasGroup = gameObject().GetComponent<Engine::Ui::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    _canvasGroup->Alpha = 0.0f;
    // Keeps the tooltip from catching pointer input meant for what lies beneath it.
    _canvasGroup->BlocksRaycasts = false;
    gameObject().SetActive(false);
}

void UITooltip::OnDestroy() {
    if (_sequence && _sequence->IsActive()) _sequence->Kill();
}

void UITooltip::SetText(const std::string& text) {
    if (_text) _text->SetText(text);
}

void UITooltip::Show(const std::string& text, float lifetime) {
    SetText(text);
    Show(lifetime);
}

void UITooltip::Show(float lifetime) {
    // An earlier sequence may still hold a pending Hide, which would cut this showing short.
    if (_sequence && _sequence->IsActive()) _sequence->Kill();
    _isShown = true;
    gameObject().SetActive(true);
    if (!_rect || !_canvasGroup) return;
    const glm::vec2 end = _rect->AnchoredPosition();
    _canvasGroup->Alpha = 0.0f;
    // Starts below the target: with y 100 and offset 20 it rises from 80 to 100.
    _rect->SetAnchoredPosition({end.x, end.y - _moveOffset});
    if (lifetime < 0.0f) lifetime = _defaultLifetime;
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::Fade(*_canvasGroup, 1.0f, FadeDuration));
    sequence->Join(Engine::Ui::UiTweens::AnchorPos(*_rect, end, FadeDuration)->SetEase(Engine::Ease::OutCubic));
    if (lifetime > 0.0f) {
        sequence->AppendInterval(lifetime);
        // A handle rather than a raw this lets the callback find out that the tooltip is gone.
        Engine::Handle<UITooltip> self(this);
        sequence->AppendCallback([self] {
            if (auto* tooltip = self.Get()) tooltip->Hide(false);
        });
    }
    // Runs on unscaled time, so a paused or slowed game does not hold the tooltip up.
    sequence->SetUnscaled(true);
    sequence->SetLink(gameObject());
    _sequence = sequence;
}

void UITooltip::Hide(bool instant) {
    if (!_isShown) return;
    // Cleared before the fade ends, so IsShown is already false while the tooltip fades out.
    _isShown = false;
    if (_sequence && _sequence->IsActive()) _sequence->Kill();
    if (instant || !_canvasGroup) {
        if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
        gameObject().SetActive(false);
        OnHidden();
        return;
    }
    Engine::Handle<UITooltip> self(this);
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::Fade(*_canvasGroup, 0.0f, FadeDuration));
    sequence->AppendCallback([self] {
        if (auto* tooltip = self.Get()) {
            tooltip->gameObject().SetActive(false);
            tooltip->OnHidden();
        }
    });
    sequence->SetUnscaled(true);
    sequence->SetLink(gameObject());
    _sequence = sequence;
}

}  // namespace Game::Runtime::Gameplay::UI::Util
