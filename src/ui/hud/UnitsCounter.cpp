/*
 * Keeps a passenger label floating over the train. InjectDependencies supplies the camera and Init
 * the train; until both are there, OnUpdate leaves the widget alone. After that OnUpdate smooths
 * the follow point in world space, projects it to the screen and moves the widget there, while
 * UpdatePassengerCounts sets the text and the pill's width independently.
 */
#include "ui/hud/UnitsCounter.h"

#include "platform/camera/SmoothDamp.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/di/Container.h"
#include "platform/render/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "train/TrainController.h"
#include "world/camera/MainCameraHolder.h"

#include <fmt/format.h>

namespace Game::Runtime::UI {

void UnitsCounter::InjectDependencies(Engine::Di::Container& container) {
    if (auto* holder = container.TryResolve<Gameplay::World::MainCameraHolder>()) _camera = &holder->Camera();
}

void UnitsCounter::Init(Gameplay::Train::TrainController& train) { _cameraTarget = &train; }

// Totals over 1000 are sized as two digits, because the label then shows the infinity sign instead
// of the number. With the default step of 26, a total of 50 gives 26 * 3 + 70 = 148, exactly 1000
// gives 200, and 1001 gives 148 again.
float UnitsCounter::WidthFor(int32_t total) const {
    if (total > 1000) total = 10;
    const int digits = total < 10 ? 1 : total < 100 ? 2 : total < 1000 ? 3 : total < 10000 ? 4 : 5;
    return _backgroundOneCharLength * static_cast<float>(digits + 1) + 70.0f;
}

void UnitsCounter::UpdatePassengerCounts(int32_t current, int32_t total) {
    if (_allCount)
        _allCount->SetText(total > 1000 ? fmt::format("{}/\u221E", current) : fmt::format("{}/{}", current, total));
    if (total == _lastMaxCount) return;
    if (_bg) _bg->SizeDelta.x = WidthFor(total);
    _lastMaxCount = total;
}

void UnitsCounter::OnUpdate() {
    // The train comes after the HUD; the counter waits hidden until the start sequence hands it one.
    if (!_cameraTarget) return;
    Engine::Transform* follow = _cameraTarget->FollowPoint();
    if (!_camera || !follow) return;
    const glm::vec3 point = follow->Position();
    // The first frame snaps to the train, so the counter does not glide in from the world origin.
    if (!_isInit) {
        _positionTarget = point;
        _cameraTargetVelocity = glm::vec3(0.0f);
        if (_content) _content->gameObject().SetActive(true);
        _isInit = true;
    } else {
        _positionTarget = Engine::SmoothDamp(_positionTarget, point, _cameraTargetVelocity, 0.05f, Engine::Time::DeltaTime());
    }
    const glm::vec3 screen = _camera->WorldToScreenPoint(_positionTarget, Engine::Screen::Size());
    // A point behind the camera has no usable screen position, so the widget keeps its last place.
    if (screen.z < 0.0f) return;
    const glm::vec2 world = Engine::Ui::ScreenToWorld(glm::vec2(screen)) + followPointOffset;
    transform().SetPosition({world.x, world.y, 0.0f});
}

void UnitsCounter::Show() {
    if (_canvasGroup) _canvasGroup->Alpha = 1.0f;
}
void UnitsCounter::Hide() {
    if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
}

}  // namespace Game::Runtime::UI
