#pragma once
// The distance to the next station, hovering on the HUD; metres, or feet where speeds read in
// miles per hour. It shows while the navigator wants distance info.
#include "platform/core/Event.h"
#include "ui/widgets/BaseWidget.h"

#include <cstdint>
#include <string>

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::Gameplay::Train {

class TrainNavigator;

class TrainNavigationDistanceWidget final : public UI::BaseWidget {
public:
    // Built hidden under a widget layer.
    static TrainNavigationDistanceWidget& Build(Engine::Ui::RectTransform& layer);

    Engine::GameObject* _container = nullptr;
    Engine::Ui::Text* _distanceText = nullptr;

    void Init(TrainNavigator& navigator);
    void OnUpdateDistance(TrainNavigator& navigator);
    void SetEnabled(bool enabled);
    glm::vec3 TargetPoint() const override { return glm::vec3(0.0f); }

    static std::string FormatDistance(int32_t metres, bool isMph);

private:
    TrainNavigator* _navigator = nullptr;
    bool _isMph = false;
    Engine::SubscriptionBag _subscriptions;
};

}  // namespace Game::Runtime::Gameplay::Train
