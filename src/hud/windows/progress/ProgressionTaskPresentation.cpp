#include "hud/windows/progress/ProgressionTaskPresentation.h"

#include "ui/windows/WindowManager.h"
#include "hud/windows/progress/ProgressionTaskWindow.h"

namespace Game::Runtime::UI {

void ProgressionTaskPresentation::Show(Gameplay::Stations::ProgressionTask& task) { Open(&task).Forget(); }

// The window may open after other windows; the task lives as long as the scene, as does this.
Engine::Task<void> ProgressionTaskPresentation::Open(Gameplay::Stations::ProgressionTask* task) {
    auto* window = co_await _windowManager.OpenWindowAsync<ProgressionTaskWindow>(false, _scope.Token());
    if (window && task) window->PostInit(*task);
}

}  // namespace Game::Runtime::UI
