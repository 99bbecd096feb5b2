#pragma once
// One step of the boot, run behind the loading screen; it reports its progress from 0 to 1.
#include "platform/async/Task.h"

#include <functional>
#include <memory>
#include <queue>

namespace Game::Runtime::Boot::LoadingOperations {

class ILoadingOperation {
public:
    virtual ~ILoadingOperation() = default;
    virtual Engine::Task<void> Load(std::function<void(float)> onProgress) = 0;
};

using LoadingQueue = std::queue<std::shared_ptr<ILoadingOperation>>;

class ILoadingScreenProvider {
public:
    virtual ~ILoadingScreenProvider() = default;
    virtual Engine::Task<void> Load(LoadingQueue operations) = 0;
};

}  // namespace Game::Runtime::Boot::LoadingOperations
