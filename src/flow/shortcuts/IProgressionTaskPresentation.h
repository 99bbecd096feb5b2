#pragma once
// What the build-task shortcuts need of their window: opened for a task; it follows the task by
// itself and closes when the shortcut is moot. The HUD's presenter answers; the HUD binds it.
namespace Game::Runtime::Gameplay::Stations {
class ProgressionTask;
}

namespace Game::Runtime::Systems {

class IProgressionTaskPresentation {
public:
    virtual ~IProgressionTaskPresentation() = default;
    virtual void Show(Gameplay::Stations::ProgressionTask& task) = 0;
};

}  // namespace Game::Runtime::Systems
