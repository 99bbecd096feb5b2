/*
 * Plays the station toast as one tween sequence: slide and fade in, hold, slide and fade out, then
 * switch the object off. PostInit fills in the icon and text and plays the sound, and Show runs
 * the animation, so PostInit comes first. Awake leaves the panel inactive until then.
 */
#include "hud/StationLevelUpPanelNew.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shared/localization/LocKeys.h"
#include "shared/util/extensions/UIExtensions.h"
#include "stations/StationController.h"
#include "ui/rewardfly/ResourceIconProvider.h"
#include "world/audio/AudioManager.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

void StationLevelUpPanelNew::Awake() { gameObject().SetActive(false); }

void StationLevelUpPanelNew::OnDestroy() {
    if (auto tween = _tween.lock()) tween->Kill();
    _tween.reset();
}

std::string StationLevelUpPanelNew::TextFor(const std::string& stationName, int32_t level) {
    const std::string format = level > 0 ? ::LocKeys::StationUpgraded() : ::LocKeys::StationIsReady();
    try {
        // The pattern comes from localization and is known only at run time, so a malformed one
        // throws here; the handler logs it and shows the raw pattern instead.
        return fmt::format(fmt::runtime(format), stationName);
    } catch (const fmt::format_error& e) {
        Engine::Log::Warning("[StationLevelUpPanelNew] Bad format text '{}': {}", format, e.what());
        return format;
    }
}

void StationLevelUpPanelNew::PostInit(Gameplay::Stations::StationController& station) { PostInit(station, station.Level()); }

void StationLevelUpPanelNew::PostInit(Gameplay::Stations::StationController& station, int32_t level) {
    _station = &station;
    if (_icon) _icon->SetSprite(ResourceIconProvider::Get(station.ResourcesProduce().Type));
    if (_stationNameText) _stationNameText->SetText(TextFor(station.Name(), level));
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayStationLevelUpSound();
}

void StationLevelUpPanelNew::Show() {
    // An earlier sequence still running would reach its closing callback and switch the panel off
    // in the middle of the new toast.
    Util::Extensions::UIExtensions::KillActive(_tween.lock());
    gameObject().SetActive(true);
    if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
    if (_mainBG) _mainBG->SetAnchoredX(HiddenX);
    auto sequence = Engine::Tween::NewSequence();
    if (_canvasGroup) sequence->Append(Engine::Ui::UiTweens::Fade(*_canvasGroup, 1.0f, _animationTime));
    if (_mainBG) sequence->Join(Engine::Ui::UiTweens::AnchorPosX(*_mainBG, 0.0f, _animationTime)->SetEase(Engine::Ease::OutBack));
    // With the default times the toast lasts 0.15 + 2.0 + 0.15 = 2.3 seconds. Each Join runs
    // beside the fade appended before it.
    sequence->AppendInterval(HoldSeconds);
    if (_canvasGroup) sequence->Append(Engine::Ui::UiTweens::Fade(*_canvasGroup, 0.0f, _animationTime));
    if (_mainBG)
        sequence->Join(Engine::Ui::UiTweens::AnchorPosX(*_mainBG, HiddenX, _animationTime)->SetEase(Engine::Ease::OutBack));
    // The callback holds a handle rather than a bare pointer, so it does nothing if the panel has
    // been destroyed.
    Engine::Handle<StationLevelUpPanelNew> self(this);
    sequence->AppendCallback([self] {
        if (auto* panel = self.Get()) panel->gameObject().SetActive(false);
    });
    sequence->SetLink(gameObject());
    _tween = sequence;
}

void StationLevelUpPanelNew::Hide() { gameObject().SetActive(false); }

}  // namespace Game::Runtime::UI
