#pragma once
// The train-upgrade quests' guidance on the HUD's upgrade row; without the row nothing shows.
#include "platform/core/Object.h"
#include "quests/ui/IUpgradeRowGuide.h"

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::UI {

class UpgradeStatsView;

class UpgradeRowGuideAdapter final : public Gameplay::Quests::IUpgradeRowGuide {
public:
    explicit UpgradeRowGuideAdapter(Engine::Di::Container& container);

    void SelectButton(size_t index) override;
    void ShowIdleAtStation() override;
    void HideIdleAtStation() override;

private:
    Engine::Handle<UpgradeStatsView> _row;
};

}  // namespace Game::Runtime::UI
