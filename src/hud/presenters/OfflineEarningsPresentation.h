#pragma once
// The offline-earnings window for the offline-earnings flow, as a priority request, answered
// through WaitForAction: gems, an ad, or close (the close button or a tap outside: the plain
// reward). TryCancel lets a newer flow take over a window an older one still waits on.
#include "flow/offline/IOfflineEarningsPresentation.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "ui/presenters/WindowChoice.h"

#include <glm/vec3.hpp>

namespace Game::Runtime::UI {

class OfflineEarningsWindow;
class WindowManager;

class OfflineEarningsPresentation final : public Systems::IOfflineEarningsPresentation {
public:
    using Result = Systems::IOfflineEarningsPresentation::Result;

    explicit OfflineEarningsPresentation(WindowManager& windowManager) : _windowManager(windowManager) {}
    ~OfflineEarningsPresentation() { _scope.Cancel(); }

    // Completes once the window is open and filled.
    Engine::Task<void> Show(int32_t reward, int32_t passedSeconds, int32_t maxSeconds, int32_t gemsMultiplier,
                            int32_t gemsPrice, int32_t adsMultiplier) override;
    Engine::Task<Result> WaitForAction() override { return _choice.WaitForAction(); }
    // The waiting flow (if any) is answered Cancel and let go.
    void TryCancel() override { _choice.Cancel(Result::Cancel); }
    void Hide() override;
    // Where the coins fly from: the coins on the held window.
    glm::vec3 From() const override;

    void GemsClicked() { _choice.Answer(Result::Gems); }
    void AdsClicked() { _choice.Answer(Result::Ads); }
    void CloseClicked() { _choice.Answer(Result::Close); }

    OfflineEarningsWindow* Window() const { return _window; }

private:
    WindowManager& _windowManager;
    WindowChoice<Result> _choice{Result::Close};
    OfflineEarningsWindow* _window = nullptr;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::UI
