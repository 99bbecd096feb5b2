/*
 * Drives a passenger pill from two independent sides. Count updates rewrite the texts and resize
 * the background, one method owning its width and the other its height. OnUpdate moves the widget,
 * but only once Init has supplied a train, the start delay has run out and a camera was injected.
 * Until then the content hidden by Start stays hidden.
 */
#include "hud/UnitsCounter.h"

#include "platform/camera/SmoothDamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "platform/async/Async.h"
#include "platform/tween/Sequence.h"
#include "shared/texts/SumExtensions.h"
#include "train/TrainController.h"
#include "world/camera/MainCameraHolder.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

void UnitsCounter::InjectDependencies(Engine::Di::Container& container) {
    if (auto* holder = container.TryResolve<Gameplay::World::MainCameraHolder>()) _camera = &holder->Camera();
}

void UnitsCounter::Init(Gameplay::Train::TrainController& train) { _cameraTarget = &train; }

float UnitsCounter::WidthFor(int32_t total) const {
    // Totals above 1000 are drawn as an infinity sign, so they are measured as two digits: 26 * 3
    // + 70 = 148 with the default character length. Exactly 1000 is still written out and gets 26
    // * 5 + 70 = 200.
    if (total > 1000) total = 10;
    const int digits = total < 10 ? 1 : total < 100 ? 2 : total < 1000 ? 3 : total < 10000 ? 4 : 5;
    return _backgroundOneCharLength * static_cast<float>(digits + 1) + 70.0f;
}

void UnitsCounter::UpdatePassengerCounts(int32_t current, int32_t total) {
    if (_allCount)
        _allCount->SetText(total > 1000 ? fmt::format("{}/\u221E", current) : fmt::format("{}/{}", current, total));
    // The text changes on every call, but the width depends on the total alone, so an unchanged
    // total skips the resize.
    if (total == _lastMaxCount) return;
    if (_bg) _bg->SetSizeDelta({WidthFor(total), _bg->SizeDelta().y});
    _lastMaxCount = total;
}

void UnitsCounter::Start() {
    if (_content) _content->gameObject().SetActive(false);
    if (_bgImage) _bgDefaultColor = _bgImage->Color;
    WaitBeforeFollowing().Forget();
}

Engine::Task<void> UnitsCounter::WaitBeforeFollowing() {
    co_await Engine::Async::Delay(StartDelay, Engine::Async::LifetimeToken(*this));
    _startWaited = true;
}

void UnitsCounter::OnDestroy() {
    if (_sec) _sec->Kill();
    _sec.reset();
}

void UnitsCounter::UpdateSpecialPassengerCounts(const std::map<Data::ResourceType, int32_t>& counts) {
    if (_specialPassengerCounterView) _specialPassengerCounterView->SetActive(!counts.empty());
    // Only the height changes here: 80 with no entries, 200 for two (60 * 2 + 80).
    if (_bg)
        _bg->SetSizeDelta(
            {_bg->SizeDelta().x, counts.empty() ? 80.0f : 60.0f * static_cast<float>(counts.size()) + 80.0f});
    std::string text;
    for (const auto& [type, count] : counts) {
        if (!text.empty()) text += "\n";
        text += Util::Extensions::SumExtensions::GetPriceResource(static_cast<int32_t>(type), count);
    }
    if (_specialPassengerCountText) _specialPassengerCountText->SetText(text);
}

void UnitsCounter::OnFullUnits() {
    if (!_bgImage) return;
    // Kill the running flash before building the next, so that its kill callback restores the
    // colour now and not in the middle of the new flash.
    if (_sec) _sec->Kill();
    auto* image = _bgImage;
    const glm::vec4 own = _bgDefaultColor;
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::Ui::UiTweens::Color(*image, FullColor, 0.5f));
    sequence->AppendInterval(1.0f);
    sequence->Append(Engine::Ui::UiTweens::Color(*image, own, 1.0f));
    sequence->SetLink(gameObject());
    Engine::Handle<UnitsCounter> self(this);
    // Covers a flash cut short partway; the handle is checked because the counter may be gone by
    // then.
    sequence->OnKill([self, own] {
        if (auto* counter = self.Get(); counter && counter->_bgImage) counter->_bgImage->Color = own;
    });
    _sec = sequence;
}

void UnitsCounter::OnUpdate() {
    // The train comes after the HUD; the counter waits hidden until the start sequence hands it one
    // and a second has passed.
    if (!_cameraTarget || !_startWaited) return;
    Engine::Transform* follow = _cameraTarget->FollowPoint();
    if (!_camera || !follow) return;
    const glm::vec3 point = follow->Position();
    if (!_isInit) {
        // The first frame snaps to the train; smoothing from the zero start value would make the
        // pill sweep in from the world origin.
        _positionTarget = point;
        _cameraTargetVelocity = glm::vec3(0.0f);
        if (_content) _content->gameObject().SetActive(true);
        _isInit = true;
    } else {
        _positionTarget = Engine::SmoothDamp(_positionTarget, point, _cameraTargetVelocity, 0.05f, Engine::Time::DeltaTime());
    }
    const glm::vec3 screen = _camera->WorldToScreenPoint(_positionTarget, Engine::Screen::Size());
    // A negative depth means the point is behind the camera, where its projection is meaningless,
    // so the pill keeps its last position.
    if (screen.z < 0.0f) return;
    const glm::vec2 world = Engine::Ui::ScreenToWorld(glm::vec2(screen)) + followPointOffset;
    transform().SetPosition({world.x, world.y, 0.0f});
}

void UnitsCounter::Show() {
    // Only the alpha changes, so following continues while hidden.
    if (_canvasGroup) _canvasGroup->Alpha = 1.0f;
}
void UnitsCounter::Hide() {
    if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
}

}  // namespace Game::Runtime::UI
