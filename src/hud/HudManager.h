#pragma once
// The root of the HUD: its four screens (gameplay, win, tutorial overlay, location map), the
// full-screen black fade of location starts and changes, the loading overlay of store purchases,
// the input blocker over the gameplay screen, and the development panel (gone at start).
#include "platform/async/Async.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "customization/showcase/IHudCanvas.h"

namespace Engine::Ui {
class Canvas;
class CanvasGroup;
}  // namespace Engine::Ui

namespace Game::Runtime::UI {

class BaseHudScreen;
class GameplayScreen;
class TutorialScreen;
class LocationMapScreen;

class HudManager final : public Engine::Component, public Gameplay::Customization::IHudCanvas {
public:
    static constexpr float FadeDuration = 1.0f;

    struct Parts {
        Engine::Ui::Canvas* MainCanvas = nullptr;
        GameplayScreen* Gameplay = nullptr;
        BaseHudScreen* Win = nullptr;
        TutorialScreen* Tutorial = nullptr;
        LocationMapScreen* LocationMap = nullptr;
        Engine::Ui::CanvasGroup* FadeScreen = nullptr;
        Engine::GameObject* GameplayScreenBlocker = nullptr;
        Engine::GameObject* LoadingFadeScreen = nullptr;
    };
    void SetParts(const Parts& parts) { _parts = parts; }
    // The development panel lives beside the HUD until Init removes it.
    void SetDevPanel(Engine::GameObject* devPanel) { _devPanel = devPanel; }
    // Development runs keep the development screen past the start of play.
    static inline bool KeepDevelopmentPanel = false;

    void Init();
    void HideAllScreens();
    void ShowGameplayScreen();
    void ShowTutorialScreen(bool isHideOtherScreens);
    // Clear to black over 1 s of game time; the fade screen stays up.
    Engine::Task<void> FadeDownAsync();
    // Black to clear over 1 s of game time; the fade screen then goes.
    Engine::Task<void> FadeUpAsync();
    void FadeDownImmediately();
    void HideFadeScreen();
    void EnableLoadingFadeScreen(bool isActive);
    void EnableGameplayScreenBlocker(bool isActive);
    void Clear();

    // The active screen's name, for the UI dump ("" when none is shown).
    std::string ActiveScreenName() const;
    bool IsInitialized() const { return _isInitialized; }
    bool IsGameplayScreenShown() const;
    float FadeAlpha() const;

    Engine::Ui::Canvas* MainCanvas() const override { return _parts.MainCanvas; }
    GameplayScreen* Gameplay() const { return _parts.Gameplay; }
    TutorialScreen* Tutorial() const { return _parts.Tutorial; }
    LocationMapScreen* LocationMap() const { return _parts.LocationMap; }

private:
    static Engine::Task<void> Fade(Engine::Handle<HudManager> self, float from, float to, bool hideAtEnd);

    Parts _parts;
    Engine::Handle<Engine::GameObject> _devPanel;
    bool _isInitialized = false;
};

}  // namespace Game::Runtime::UI
