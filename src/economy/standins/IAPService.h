#pragma once
// The purchase service as the gameplay start sees it: start connecting to the store.
namespace Game::Runtime::Services::Economy {

class IAPService {
public:
    virtual ~IAPService() = default;
    // Starts the store connection; never waited for, failures stay inside the service.
    virtual void Init() = 0;
};

}  // namespace Game::Runtime::Services::Economy
