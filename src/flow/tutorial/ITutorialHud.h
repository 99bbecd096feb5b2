#pragma once
// What the tutorial's steps point at and switch on the gameplay screen: the HUD's buttons and
// views by name, the element groups shown stage by stage, the counters the first deliveries fill,
// the route panel and the depot's upgrade row. The HUD answers; the HUD binds it.
#include "frame/types/ResourceType.h"
#include "platform/core/Event.h"

#include <glm/glm.hpp>

#include <functional>
#include <optional>

namespace Engine {
class Component;
}

namespace Game::Runtime::Systems {

class ITutorialHud {
public:
    enum class Target {
        SelectLocationButton,  // the locations map's button
        ModeToggleButton,      // the auto or nitro mode's toggle
        TapFeverIndicator,     // the tap fever's energy ring
        SeatsUpgradeButton,    // the seats button of the depot's upgrade row
        SeatsUpgradePrice,     // the price on it
    };
    // The groups of HUD elements that the main tutorial shows stage by stage, up to the whole HUD.
    enum class Group { FirstQuest, SecondQuest, ThirdQuest, Main };

    virtual ~ITutorialHud() = default;

    // The element, or null while the HUD does not have it.
    virtual Engine::Component* Find(Target target) const = 0;
    // Told of every press of the element until the subscription goes; nothing for an element
    // that is not pressed.
    [[nodiscard]] virtual Engine::Subscription SubscribePressed(Target target, std::function<void()> handler) = 0;
    // The tap fever's energy ring pulses while the tutorial points at it.
    virtual void SetPulsating(Engine::Component& indicator, bool isPulsating) = 0;
    // Where the mode toggle's row stands on the overlay canvas, for a toggle without its button.
    virtual glm::vec3 ModeToggleRootPosition() const = 0;

    virtual void ShowGroup(Group group) = 0;
    // The counter of the resource on the overlay canvas; the gameplay screen's own place without
    // the resources panel.
    virtual glm::vec3 ResourceCounterPosition(Data::ResourceType type) const = 0;
    virtual void ShowPassengerCounter(bool isShown) = 0;
    // The middle of the route panel on the overlay canvas; nothing without the panel.
    virtual std::optional<glm::vec3> SelectPathPanelPosition() const = 0;
    virtual bool IsSelectPathPanelShowing() const = 0;
    virtual bool IsUpgradeRowShown() const = 0;
};

}  // namespace Game::Runtime::Systems
