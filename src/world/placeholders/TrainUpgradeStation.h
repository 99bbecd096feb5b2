#pragma once
// Stand-in for the depot's stop on the rails until the train subsystem replaces it.
#include "frame/types/BranchType.h"
#include "platform/core/Component.h"

namespace Game::Runtime::Gameplay::Train {

class TrainUpgradeStation : public Engine::Component {
public:
    Data::BranchType _branch = Data::BranchType::A;

    Data::BranchType Branch() const { return _branch; }
    bool IsActive() const { return _isActive; }
    bool WasAnimated() const { return _animated; }
    void Show(bool animated);
    void Hide();

private:
    bool _isActive = false;
    bool _animated = false;
};

}  // namespace Game::Runtime::Gameplay::Train
