#pragma once
// The floating "Upgrades" label of the HUD, one for all depots: it hangs over the depot the train
// approaches and carries an alert while an upgrade is affordable.
namespace Game::Runtime::Gameplay::Train {

class TrainUpgradeStation;

class IDepotLabel {
public:
    virtual ~IDepotLabel() = default;
    virtual void Bind(TrainUpgradeStation& depot) = 0;
    virtual void Unbind() = 0;
};

}  // namespace Game::Runtime::Gameplay::Train
