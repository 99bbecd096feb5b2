/*
 * Runs boot operations one after another while a bar follows their progress. LoadAsync resets the
 * bar, shows the canvas and awaits each operation, whose callback reports progress; Update moves
 * the bar toward that value frame by frame. When the queue is empty the bar is completed, held
 * briefly, and the canvas is hidden. One static instance is kept, and a second view destroys
 * itself.
 */
#include "composition/boot/LoadingScreenView.h"

#include "platform/async/Async.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "shared/localization/LocKeys.h"

#include <cmath>
#include <exception>
#include <fmt/format.h>

namespace Game::Runtime::Boot::LoadingOperations {

void LoadingScreenView::SetParts(Engine::Ui::Canvas& loadingCanvas, UI::UIProgressBarWithPercentage& loadingProgressSlider,
                                 Engine::Ui::Text& loadingInfo, Engine::Ui::Text& loadingText) {
    _loadingCanvas = &loadingCanvas;
    _loadingProgressSlider = &loadingProgressSlider;
    _loadingInfo = &loadingInfo;
    _loadingText = &loadingText;
}

void LoadingScreenView::Awake() {
    if (!s_instance) {
        s_instance = this;
    } else {
        // Destruction is requested on the whole object; LoadingScreenProvider::NewScreen looks for
        // this and falls back to the first view.
        Engine::GameObject::Destroy(&gameObject());
    }
    if (_loadingText) _loadingText->SetText(LocKeys::Loading());
}

void LoadingScreenView::OnDestroy() {
    // Only the registered view clears the pointer, so a duplicate going away leaves the real one
    // in place.
    if (s_instance == this) s_instance = nullptr;
}

void LoadingScreenView::Update() { UpdateProgressBar(); }

void LoadingScreenView::UpdateProgressBar() {
    if (!IsShown() || !_loadingProgressSlider) return;
    const float fill = _loadingProgressSlider->FillProgress();
    // The bar never moves backwards here: at fill 0.6 and target 0.5 it waits. The step is not cut
    // to the target, so the last one may land slightly past it.
    if (fill >= _currentLoadingProgress) return;
    _loadingProgressSlider->SetProgressImmediately(fill + Engine::Time::DeltaTime() * BAR_SPEED);
    SetPercentText();
}

std::string LoadingScreenView::FormatPercent(float fill) {
    // nearbyint rounds to the nearest whole number, and in the default mode exact halves go to the
    // even one: 0.456 gives 46 %, 0.125 gives 12 %.
    return fmt::format("{0} %", static_cast<int>(std::nearbyint(fill * 100.0f)));
}

// The argument is ignored; the text comes from the bar's current fill, so the number matches what
// is drawn.
void LoadingScreenView::SetPercentText(float) {
    if (_loadingInfo) _loadingInfo->SetText(FormatPercent(FillProgress()));
}

const std::string& LoadingScreenView::PercentText() const {
    // Static because the method returns a reference, which must stay valid when there is no label.
    static const std::string empty;
    return _loadingInfo ? _loadingInfo->GetText() : empty;
}

Engine::Task<void> LoadingScreenView::LoadAsync(LoadingQueue operations) {
    Engine::Handle<LoadingScreenView> self(this);
    if (_loadingProgressSlider) _loadingProgressSlider->SetProgressImmediately(0.0f);
    if (_loadingCanvas) _loadingCanvas->SetEnabled(true);
    SetPercentText();

    while (!operations.empty()) {
        // Moved out before the pop, so the coroutine itself keeps the operation alive while it is
        // awaited.
        auto operation = std::move(operations.front());
        operations.pop();
        if (!operation) continue;
        // A step that fails must not keep the player on the loading screen: log it, go on.
        try {
            // A named callback: gcc 12 destroys a capturing lambda temporary in a co_await operand
            // twice, which released the view's handle one time too many.
            std::function<void(float)> onProgress = [self](float progress) {
                if (self) self->OnProgressChange(progress);
            };
            co_await operation->Load(onProgress);
        } catch (const std::exception& e) {
            Engine::Log::Error("[LoadingScreen] A boot operation failed, going on with the next: {}", e.what());
        } catch (...) {
            Engine::Log::Error("[LoadingScreen] A boot operation failed, going on with the next: {}", "unknown exception");
        }
        // If the view died during the operation, the remaining operations are dropped and no
        // member is touched.
        if (!self) co_return;
    }

    // This wait is outside the try block, so an exception from it reaches the caller instead of
    // being logged here.
    co_await WaitForProgressBarFill();
    if (self && self->_loadingCanvas) self->_loadingCanvas->SetEnabled(false);
}

Engine::Task<void> LoadingScreenView::WaitForProgressBarFill() {
    auto token = Engine::Async::LifetimeToken(*this);
    // A bar that lags gets one second in which Update can move it closer; whatever gap is left is
    // then jumped. Both delays take the view's lifetime token.
    if (FillProgress() < _currentLoadingProgress) co_await Engine::Async::Delay(1.0f, token);
    if (_loadingProgressSlider) _loadingProgressSlider->SetProgressImmediately(1.0f);
    SetPercentText();
    co_await Engine::Async::Delay(WAIT_COMPLETED_TIME, token);
}

}  // namespace Game::Runtime::Boot::LoadingOperations
