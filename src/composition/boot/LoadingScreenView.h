#pragma once
// The loading screen of the boot: runs the boot operations one after another while its bar moves
// toward the progress they report, then holds the full bar and hides. Built in code by
// LoadingScreenProvider; the first live screen is the one Instance, a second one removes itself.
#include "composition/boot/ILoadingOperation.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "ui/elements/HalfRadialProgress.h"
#include "ui/elements/UIProgressBar.h"
#include "ui/elements/UIProgressBarWithPercentage.h"

namespace Game::Runtime::Boot::LoadingOperations {

class LoadingScreenView final : public Engine::Component {
public:
    static constexpr float BAR_SPEED = 0.95f;           // bar fill per second of game time
    static constexpr float WAIT_COMPLETED_TIME = 1.0f;  // full-bar hold, seconds of game time

    static LoadingScreenView* Instance() { return s_instance; }

    // The screen's parts; set before the object wakes.
    void SetParts(Engine::Ui::Canvas& loadingCanvas, UI::UIProgressBarWithPercentage& loadingProgressSlider,
                  Engine::Ui::Text& loadingInfo, Engine::Ui::Text& loadingText);

    Engine::Task<void> LoadAsync(LoadingQueue operations);
    void OnProgressChange(float progress) { _currentLoadingProgress = progress; }
    // One frame of the bar: toward the target at BAR_SPEED, never held back by the target.
    void UpdateProgressBar();
    Engine::Task<void> WaitForProgressBarFill();
    // The bar's fill in whole percent, halves to even: "{0} %".
    void SetPercentText(float unused = 0.0f);

    float FillProgress() const { return _loadingProgressSlider ? _loadingProgressSlider->FillProgress() : 0.0f; }
    float Target() const { return _currentLoadingProgress; }
    bool IsShown() const { return _loadingCanvas && _loadingCanvas->Enabled(); }
    const std::string& PercentText() const;

    static std::string FormatPercent(float fill);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline LoadingScreenView* s_instance = nullptr;

    Engine::Ui::Canvas* _loadingCanvas = nullptr;
    UI::UIProgressBarWithPercentage* _loadingProgressSlider = nullptr;
    Engine::Ui::Text* _loadingInfo = nullptr;
    Engine::Ui::Text* _loadingText = nullptr;
    float _currentLoadingProgress = 0.0f;
};

}  // namespace Game::Runtime::Boot::LoadingOperations
