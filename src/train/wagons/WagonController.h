#pragma once
// A passenger wagon of the chain.
#include "train/wagons/BaseWagonController.h"

namespace Game::Runtime::Gameplay::Train {

class WagonController : public BaseWagonController {
public:
    bool IsSpecialWagon() const override { return false; }
    bool IsAlive() const { return _isAlive; }
    glm::vec3 Position() const { return transform().Position(); }

protected:
    void Awake() override {
        BaseWagonController::Awake();
        _isAlive = true;
    }
    void OnDestroy() override { _isAlive = false; }

private:
    bool _isAlive = false;
};

}  // namespace Game::Runtime::Gameplay::Train
