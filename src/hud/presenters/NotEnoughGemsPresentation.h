/*
 * Shows the window on request through Show, and keeps a count of showings that other code can
 * read.
 */
#pragma once
// Opens the not-enough-gems window ahead of anything queued, without waiting for it.
#include "economy/rewards/INotEnoughGemsPresentation.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

#include <cstdint>

namespace Game::Runtime::UI {

class WindowManager;

class NotEnoughGemsPresentation final : public Services::Economy::INotEnoughGemsPresentation {
public:
    explicit NotEnoughGemsPresentation(WindowManager& windowManager) : _windowManager(windowManager) {}
    // Cancels the scope, so work that holds its token is told to stop when this object goes.
    ~NotEnoughGemsPresentation() override { _scope.Cancel(); }

    void Show() override;
    int32_t ShownCount() const { return _shownCount; }

private:
    Engine::Task<void> Open();

    // Held by reference, so the manager must outlive the presentation.
    WindowManager& _windowManager;
    Engine::CancellationTokenSource _scope;
    int32_t _shownCount = 0;
};

}  // namespace Game::Runtime::UI
