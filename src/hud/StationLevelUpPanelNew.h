#pragma once
// The toast that slides in from the left when a station opens or is upgraded: the resource it
// produces and "<name> is ready!" or "<name> upgraded!", held two seconds.
#include "platform/core/Component.h"
#include "platform/tween/Tween.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Ui {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Gameplay::Stations {
class StationController;
}

namespace Game::Runtime::UI {

class StationLevelUpPanelNew final : public Engine::Component {
public:
    static constexpr float HoldSeconds = 2.0f;
    static constexpr float HiddenX = -1000.0f;

    float _animationTime = 0.15f;
    Engine::Ui::Text* _stationNameText = nullptr;
    Engine::Ui::CanvasGroup* _canvasGroup = nullptr;
    Engine::Ui::RectTransform* _mainBG = nullptr;
    Engine::Ui::Image* _icon = nullptr;

    // Prepares the toast for the station at its current level.
    void PostInit(Gameplay::Stations::StationController& station);
    // Level 0 reads as a station that has just opened, any higher level as an upgrade.
    void PostInit(Gameplay::Stations::StationController& station, int32_t level);
    void Show();
    void Hide();

    // The text a station of that name and level gets.
    static std::string TextFor(const std::string& stationName, int32_t level);
    bool IsShowing() const {
        auto tween = _tween.lock();
        return tween && tween->IsActive();
    }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Gameplay::Stations::StationController* _station = nullptr;
    // The tweens keep a running sequence; held weakly, a finished one goes in the tweens' own
    // update, not in the frame of the next upgrade's toast.
    std::weak_ptr<Engine::Tween> _tween;
};

}  // namespace Game::Runtime::UI
