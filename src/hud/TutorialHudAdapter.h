#pragma once
// What the tutorial points at on the HUD, found on the gameplay screen and its panels; the depot's
// upgrade row is taken from the scope when a step first asks for it.
#include "flow/tutorial/ITutorialHud.h"

namespace Engine::Di {
class Container;
}

namespace Game::Runtime::UI {

class GameplayScreen;
class UpgradeStatsButton;

class TutorialHudAdapter final : public Systems::ITutorialHud {
public:
    TutorialHudAdapter(GameplayScreen& gameplay, Engine::Di::Container& container)
        : _gameplay(gameplay), _container(container) {}

    Engine::Component* Find(Target target) const override;
    Engine::Subscription SubscribePressed(Target target, std::function<void()> handler) override;
    void SetPulsating(Engine::Component& indicator, bool isPulsating) override;
    glm::vec3 ModeToggleRootPosition() const override;

    void ShowGroup(Group group) override;
    glm::vec3 ResourceCounterPosition(Data::ResourceType type) const override;
    void ShowPassengerCounter(bool isShown) override;
    std::optional<glm::vec3> SelectPathPanelPosition() const override;
    bool IsSelectPathPanelShowing() const override;
    bool IsUpgradeRowShown() const override;

private:
    UpgradeStatsButton& SeatsButton() const;

    GameplayScreen& _gameplay;
    Engine::Di::Container& _container;
};

}  // namespace Game::Runtime::UI
