#pragma once
// Opens the build-task window (skip the countdown, or fetch the missing resources) as an ordinary
// window request; the window follows the task by itself and closes when the shortcut is moot.
#include "flow/shortcuts/IProgressionTaskPresentation.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"

namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
}

namespace Game::Runtime::UI {

class WindowManager;

class ProgressionTaskPresentation final : public Systems::IProgressionTaskPresentation {
public:
    explicit ProgressionTaskPresentation(WindowManager& windowManager) : _windowManager(windowManager) {}
    ~ProgressionTaskPresentation() { _scope.Cancel(); }

    void Show(Gameplay::Stations::ProgressionTask& task) override;

private:
    Engine::Task<void> Open(Gameplay::Stations::ProgressionTask* task);

    WindowManager& _windowManager;
    Engine::CancellationTokenSource _scope;
};

}  // namespace Game::Runtime::UI
