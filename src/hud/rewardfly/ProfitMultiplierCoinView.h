#pragma once
// The badge by the coin counter that says by how much coin income is multiplied now ("x2" while
// a double-profit booster runs); hidden while no income booster runs.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <glm/vec2.hpp>

#include <string>

namespace Engine::Ui {
class RectTransform;
class Text;
}  // namespace Engine::Ui
namespace Game::Runtime::Services::Economy {
class BoosterManager;
}
namespace Game::Runtime::Services::Calculations {
class GameStatsCalculator;
}

namespace Game::Runtime::UI {

class ProfitMultiplierCoinView final : public Engine::Component {
public:
    // The badge, hidden, at `position` of `parent` (from its top left corner).
    static ProfitMultiplierCoinView& Build(Engine::Ui::RectTransform& parent, glm::vec2 position);

    Engine::GameObject* _profitView = nullptr;
    Engine::Ui::Text* _profitValueText = nullptr;

    void Construct(Services::Economy::BoosterManager& boosterManager,
                   const Services::Calculations::GameStatsCalculator& statsCalculator);
    void InjectDependencies(Engine::Di::Container& container) override;
    void Refresh();

    // "x3" for 3; empty for no multiplier (the badge hides).
    static std::string Text(float multiplier);

protected:
    void OnDestroy() override;

private:
    const Services::Calculations::GameStatsCalculator* _statsCalculator = nullptr;
    Engine::Subscription _boostersSubscription;
};

}  // namespace Game::Runtime::UI
