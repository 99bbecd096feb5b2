#pragma once
// The passenger counter that hovers over the train: "on board/seats" on a dark pill whose width
// follows the digits of the seat count, placed each frame over the train's follow point.
#include "platform/core/Component.h"
#include "ui/widgets/IUpdatableWidget.h"

#include "frame/types/ResourceType.h"
#include "platform/async/Task.h"
#include "platform/tween/Tween.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <map>

namespace Engine {
class Camera;
}
namespace Engine::Ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Engine::Di {
class Container;
}
namespace Game::Runtime::Gameplay::Train {
class TrainController;
}

namespace Game::Runtime::UI {

class UnitsCounter final : public Engine::Component, public IUpdatableWidget {
public:
    Engine::Ui::RectTransform* _content = nullptr;
    Engine::Ui::RectTransform* _bg = nullptr;
    Engine::Ui::Text* _allCount = nullptr;
    Engine::Ui::Image* _bgImage = nullptr;
    Engine::GameObject* _specialPassengerCounterView = nullptr;
    Engine::Ui::Text* _specialPassengerCountText = nullptr;
    static constexpr float StartDelay = 1.0f;
    static constexpr glm::vec4 FullColor{1.0f, 0.0f, 0.0f, 1.0f};
    Engine::Ui::CanvasGroup* _canvasGroup = nullptr;
    float _backgroundOneCharLength = 26.0f;
    glm::vec2 followPointOffset{0.0f, 90.0f};

    void InjectDependencies(Engine::Di::Container& container) override;
    void Init(Gameplay::Train::TrainController& train);

    void UpdatePassengerCounts(int32_t currentUnitsCount, int32_t totalUnitsCount);
    // Quest passengers on board, listed as their resource icons with their counts.
    void UpdateSpecialPassengerCounts(const std::map<Data::ResourceType, int32_t>& counts);
    // The train is full: the pill flashes red and fades back.
    void OnFullUnits();
    bool IsFlashing() const { return _sec && _sec->IsActive(); }
    bool IsFollowing() const { return _isInit; }
    // The counter's width for a seat total: one character step per digit plus one, and the frame.
    float WidthFor(int32_t totalUnitsCount) const;
    void OnUpdate() override;
    bool FollowsOverFrames() const override { return true; }
    void Show();
    void Hide();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Task<void> WaitBeforeFollowing();

    Engine::Camera* _camera = nullptr;
    glm::vec4 _bgDefaultColor{1.0f};
    Engine::TweenPtr _sec;
    bool _startWaited = false;
    Gameplay::Train::TrainController* _cameraTarget = nullptr;
    int32_t _lastMaxCount = -1;
    bool _isInit = false;
    glm::vec3 _positionTarget{0.0f};
    glm::vec3 _cameraTargetVelocity{0.0f};
};

}  // namespace Game::Runtime::UI
