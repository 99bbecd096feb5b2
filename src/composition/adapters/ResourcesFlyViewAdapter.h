#pragma once
// The wallet's resource flights on the gameplay screen: the reward presenter brings the kind's
// counter into view and flies the icons to it.
#include "frame/providers/IResourcesFlyView.h"
#include "hud/presenters/RewardPresentation.h"

#include <utility>

namespace Game::Runtime::Boot {

class ResourcesFlyViewAdapter final : public Data::Providers::IResourcesFlyView {
public:
    explicit ResourcesFlyViewAdapter(UI::RewardPresentation& presentation) : _presentation(presentation) {}

    void FlyResources(Data::Configs::ResourceCost cost, glm::vec3 from, std::function<void(int32_t)> onArrive) override {
        _presentation.PlayResourcesFly(cost, from, std::move(onArrive)).Forget();
    }

private:
    UI::RewardPresentation& _presentation;
};

}  // namespace Game::Runtime::Boot
