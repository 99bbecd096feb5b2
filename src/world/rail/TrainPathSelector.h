#pragma once
// A box trigger before a junction that keeps flags about the train: whether the train is inside
// it and whether this selector, or one linked to it, should heed the train. It steers nothing.
#include "frame/types/BranchType.h"
#include "platform/physics/ITriggerListener.h"
#include "world/rail/BasePathSelector.h"
#include "world/rail/JunctionSwitchPath.h"

#include <glm/glm.hpp>

#include <vector>

namespace Game::Runtime::Gameplay::World {

class TrainPathSelector final : public BasePathSelector, public Engine::ITriggerListener {
public:
    struct LinkedSelector {
        Data::BranchType BridgeType = Data::BranchType::A;
        TrainPathSelector* Selector = nullptr;
        std::vector<JunctionSwitchPath::Bridge> Bridges;
    };

    bool IsTrainIgnore = false;
    bool HasTrainInCollider = false;
    JunctionSwitchPath* _junction = nullptr;
    std::vector<JunctionSwitchPath::Bridge> _bridges;
    std::vector<LinkedSelector> _linkedSelectors;
    bool _isCanRename = false;
    Data::BranchType _myBranch = Data::BranchType::A;

    std::vector<JunctionSwitchPath::Bridge> ActiveBridges() const { return _bridges; }
    std::vector<JunctionSwitchPath::Bridge> GetActiveBridges() const { return ActiveBridges(); }
    // Only clears the train flag: a choice here is the junction's to make. A type with no linked
    // selector is reported once and changes nothing else.
    void SelectPath(Data::BranchType type);
    glm::vec3 GetLinkedSelectorPositionByBridgeType(Data::BranchType type) const;
    void SetDetectTrainMode() { IsTrainIgnore = false; }
    void SetIgnoreTrainMode() { IsTrainIgnore = true; }
    void AutoSelectNextLinkedPathSelector() {}
    void SetBridges() {}
    bool IsCheckTrainOnTriggerExit() const { return _isCheckTrainOnTriggerExit; }

    void OnTriggerEnter(Engine::Collider& other) override;
    void OnTriggerExit(Engine::Collider& other) override;

protected:
    void Awake() override;

private:
    const LinkedSelector* FindLinked(Data::BranchType type) const;

    bool _isCheckTrainOnTriggerExit = false;
};

}  // namespace Game::Runtime::Gameplay::World
