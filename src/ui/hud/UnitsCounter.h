#pragma once
// The passenger counter that hovers over the train: "on board/seats" on a dark pill whose width
// follows the digits of the seat count, placed each frame over the train's follow point.
#include "platform/core/Component.h"
#include "ui/hud/IUpdatableWidget.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace Engine {
class Camera;
}
namespace Engine::Ui {
class CanvasGroup;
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
    Engine::Ui::CanvasGroup* _canvasGroup = nullptr;
    float _backgroundOneCharLength = 26.0f;
    glm::vec2 followPointOffset{0.0f, 90.0f};

    void InjectDependencies(Engine::Di::Container& container) override;
    void Init(Gameplay::Train::TrainController& train);

    void UpdatePassengerCounts(int32_t currentUnitsCount, int32_t totalUnitsCount);
    // The counter's width for a seat total: one character step per digit plus one, and the frame.
    float WidthFor(int32_t totalUnitsCount) const;
    void OnUpdate() override;
    void Show();
    void Hide();

private:
    Engine::Camera* _camera = nullptr;
    Gameplay::Train::TrainController* _cameraTarget = nullptr;
    int32_t _lastMaxCount = -1;
    bool _isInit = false;
    glm::vec3 _positionTarget{0.0f};
    glm::vec3 _cameraTargetVelocity{0.0f};
};

}  // namespace Game::Runtime::UI
