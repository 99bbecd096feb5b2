#pragma once
// Stand-in for the store purchases until the real service exists: there is no store to connect to.
#include "economy/standins/IAPService.h"
#include "platform/di/Hooks.h"

namespace Game::Runtime::Services::Economy {

class PurchasesService final : public IAPService {
public:
    using DiInterfaces = Engine::Di::Interfaces<IAPService>;
    void Init() override { _initCalled = true; }
    bool InitCalled() const { return _initCalled; }

private:
    bool _initCalled = false;
};

}  // namespace Game::Runtime::Services::Economy
