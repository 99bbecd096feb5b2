#pragma once
// An on/off switch of the settings window: a click flips the setting through its setter and the
// switch then shows what the getter reads.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <functional>

namespace Engine {
struct Sprite;
}
namespace Engine::Ui {
class Button;
class Image;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class ChangeSettingsButton final : public Engine::Component {
public:
    enum class SettingsEnum { Music = 0, Sounds = 1, Haptics = 2 };

    void SetParts(SettingsEnum setting, Engine::Ui::Image& stateImage, const Engine::Sprite* activeSprite,
                  const Engine::Sprite* inactiveSprite);
    void Init(std::function<bool()> getValue, std::function<void(bool)> setValue);
    void ChangeState();
    void SetEnabled(bool enabled);
    SettingsEnum Setting() const { return _settingsEnum; }
    bool ShowsEnabled() const { return _shownEnabled; }

protected:
    void Awake() override;

private:
    SettingsEnum _settingsEnum = SettingsEnum::Music;
    Engine::Ui::Button* _button = nullptr;
    Engine::Ui::Image* _stateImage = nullptr;
    const Engine::Sprite* _activeSprite = nullptr;
    const Engine::Sprite* _inactiveSprite = nullptr;
    std::function<bool()> _getValue;
    std::function<void(bool)> _setValue;
    Engine::Subscription _click;
    bool _shownEnabled = false;
};

}  // namespace Game::Runtime::UI
