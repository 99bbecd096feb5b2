#pragma once
// One scripted tutorial step. `ClassName` is what the save records once the step is complete.
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

#include <functional>
#include <string_view>

namespace Game::Runtime::Systems {

class ITutorialStep {
public:
    virtual ~ITutorialStep() = default;

    // The step's analytics name.
    virtual std::string_view Name() const = 0;
    // The step's class name without its namespace (the saved record).
    virtual std::string_view ClassName() const = 0;
    virtual void OnPrepare() = 0;
    virtual void OnCompleted() = 0;
    // Calls `startTutorialMainProcessCallback` once, when it really begins to show something.
    virtual Engine::Task<void> Execute(Engine::CancellationToken token,
                                       std::function<void()> startTutorialMainProcessCallback) = 0;
};

}  // namespace Game::Runtime::Systems
