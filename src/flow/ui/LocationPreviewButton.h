#pragma once
// A location's button with its picture and name: greyed and locked until the location is open,
// on its own background colour when the player is there, and a press that names the location.
// No screen of the game lays these out (the locations map shows cards).
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "shared/locations/LocationViewData.h"

#include <glm/glm.hpp>

namespace Engine::Ui {
class Button;
class Image;
class Text;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class LocationPreviewButton final : public Engine::Component {
public:
    using LocationViewData = Game::Assets::App::Scripts::Runtime::Gameplay::Locations::LocationViewData;

    Engine::Ui::Image* _preview = nullptr;
    Engine::Ui::Image* _lockImage = nullptr;
    Engine::Ui::Image* _bg = nullptr;
    Engine::Ui::Text* _locationTitle = nullptr;
    glm::vec4 _bgColor{1.0f};
    glm::vec4 _currentBgColor{0.55f, 0.85f, 0.45f, 1.0f};
    Engine::Ui::Button* _button = nullptr;

    // The location instance's absolute index, raised on a press.
    Engine::Event<int32_t> OnSelectEvent;

    void Init(const LocationViewData& data);
    int32_t Id() const { return _myID; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int32_t _myID = 0;
    Engine::Subscription _click;
};

}  // namespace Game::Runtime::UI
