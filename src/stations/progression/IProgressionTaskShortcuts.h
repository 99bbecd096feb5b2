#pragma once
// The paid shortcuts of a build task as the game flow offers them: the window that skips a
// running countdown and the one that fetches missing resources. The build task asks; the game
// flow's payment system answers (and calls back SkipTimer or ApplyGetResources when paid).
namespace Game::Runtime::Gameplay::Stations {

class ProgressionTask;

class IProgressionTaskShortcuts {
public:
    virtual ~IProgressionTaskShortcuts() = default;
    virtual void OpenSkipTimer(ProgressionTask& task) = 0;
    virtual void OpenGetResources(ProgressionTask& task) = 0;
};

}  // namespace Game::Runtime::Gameplay::Stations
