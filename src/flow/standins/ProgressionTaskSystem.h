#pragma once
// Stand-in for the paid build-task shortcuts until the game flow builds them: it opens the
// build-task window for a skip or for missing resources. Paying with gems goes through the gem
// wallet as it stands and applies the shortcut; rewarded ads answer "no ad available".
#include "platform/async/Task.h"
#include "platform/di/Hooks.h"
#include "stations/progression/IProgressionTaskShortcuts.h"

#include <glm/vec3.hpp>

#include <cstdint>

namespace Game::Runtime::Services::Economy {
class GemsSpendSystem;
}
namespace Game::Runtime::UI {
class ProgressionTaskPresentation;
}

namespace Game::Runtime::Systems {

class ProgressionTaskSystem final : public Gameplay::Stations::IProgressionTaskShortcuts {
public:
    using DiInterfaces = Engine::Di::Interfaces<Gameplay::Stations::IProgressionTaskShortcuts>;

    ProgressionTaskSystem(UI::ProgressionTaskPresentation& presentation, Services::Economy::GemsSpendSystem& gems)
        : _presentation(presentation), _gems(gems) {}

    void OpenSkipTimer(Gameplay::Stations::ProgressionTask& task) override;
    void OpenGetResources(Gameplay::Stations::ProgressionTask& task) override;

    // A gem a started minute of the countdown left; a gem per 20 missing resources (at least one).
    int32_t GetGemsPrice(const Gameplay::Stations::ProgressionTask& task) const;
    bool ApplyWithGems(Gameplay::Stations::ProgressionTask& task, const glm::vec3& from);
    Engine::Task<bool> ApplyWithAds(Gameplay::Stations::ProgressionTask& task, const glm::vec3& from);
    void ApplyTask(Gameplay::Stations::ProgressionTask& task, bool withGems, const glm::vec3& from);

private:
    UI::ProgressionTaskPresentation& _presentation;
    Services::Economy::GemsSpendSystem& _gems;
};

}  // namespace Game::Runtime::Systems
