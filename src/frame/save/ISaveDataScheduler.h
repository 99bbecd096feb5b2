#pragma once
// The periodic save of the gameplay scene.
namespace Game::Runtime::Services::SaveLoad {

class ISaveDataScheduler {
public:
    virtual ~ISaveDataScheduler() = default;
    virtual void Run() = 0;
    virtual void Stop() = 0;
};

}  // namespace Game::Runtime::Services::SaveLoad
