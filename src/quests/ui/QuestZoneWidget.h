#pragma once
// The shaking icon over an order's pickup station: a crowd badge that rattles for two seconds,
// rests 0.7 s and rattles again, until the order is taken.
#include "platform/core/Event.h"
#include "platform/templates/ObjectTemplate.h"
#include "platform/tween/Sequence.h"
#include "ui/widgets/BaseWidget.h"

#include <memory>
#include <string>

namespace Engine::Ui {
class Image;
}

namespace Game::Runtime::Gameplay::Quests {

class QuestZoneWidget final : public ::Game::Runtime::UI::BaseWidget {
public:
    static constexpr float IconSize = 120.0f;
    static constexpr float IconDelay = 0.1f;
    static constexpr float ShakeTime = 2.0f;
    static constexpr float RestTime = 0.7f;
    static Engine::ObjectTemplate Template(std::string name);

    Engine::Transform* _view = nullptr;
    Engine::Ui::Image* _icon = nullptr;

    glm::vec3 TargetPoint() const override { return _targetPosition; }
    void PreInit(const glm::vec3& targetPosition);
    // Hides the icon and lets it come back after the short delay.
    void ShowWithDelay();
    void Reclaim();

    bool IsIconShown() const;
    bool IsShaking() const { return _sec && _sec->IsActive(); }

    Engine::Event<QuestZoneWidget&> OnReclaimEvent;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    glm::vec3 _targetPosition{0.0f};
    std::shared_ptr<Engine::Sequence> _sec;
    float _iconDelay = -1.0f;
    bool _reclaimed = false;
};

}  // namespace Game::Runtime::Gameplay::Quests
