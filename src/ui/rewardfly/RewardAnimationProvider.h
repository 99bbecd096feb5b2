#pragma once
// Plays the reward flights of the HUD: icons burst from where a reward appeared and fly into the
// counter of their currency (or the resource list's row), which bounces as each lands. The flight
// pays nothing itself: the caller's per-arrival callback credits each part as it lands.
//
// Whatever ends a flight early (its icons' tweens stopped on a location change, a currency that
// has no landing counter on the screen), the caller is still handed the whole amount: the parts
// still in the air arrive at once, so nothing earned is lost to an animation that did not land.
#include "frame/config/FactoryConfig.h"
#include "frame/types/CurrencyType.h"
#include "frame/types/ResourceType.h"
#include "platform/async/Task.h"
#include "platform/core/Component.h"
#include "shared/pools/UniversalPoolGO.h"
#include "ui/rewardfly/CurrencyItemUI.h"

#include <cstdint>
#include <functional>
#include <glm/vec3.hpp>
#include <map>
#include <memory>
#include <vector>

namespace Game::Runtime::Services::Factories {
class Factory;
}

namespace Game::Runtime::UI {

class CurrencyItemUI;
class IUIResourceRewardTarget;
class IUiSounds;
class UIRewardTarget;

class RewardAnimationProvider final : public Engine::Component {
public:
    using OnArrive = std::function<void(int32_t)>;
    using OnCompleted = std::function<void()>;

    static constexpr float IconInterval = 0.07f;
    static constexpr float BurstSeconds = 0.6f;
    static constexpr float LandSeconds = 0.4f;
    static constexpr float BurstLength = 150.0f;

    // How an amount flies: below 6 that many icons of 1, else 5 icons of amount / 5 and the rest
    // as one last arrival after them.
    struct Split {
        int32_t Icons = 0;
        int32_t Value = 0;
        int32_t Remainder = 0;
    };
    static Split SplitAmount(int32_t amount);

    Engine::Transform* _container = nullptr;        // the single resource icon flies here
    Engine::Transform* _rewardContainer = nullptr;  // every other flight

    ~RewardAnimationProvider() override;

    // The icon templates by currency, from the factory configuration.
    void InjectDependencies(Engine::Di::Container& container) override;
    void Init(Services::Factories::Factory* itemGenerator, std::vector<UIRewardTarget*> targets,
              IUIResourceRewardTarget* resourceRewardTarget);

    // Start points are HUD canvas positions. Each completes when its last part has arrived.
    Engine::Task<void> PlayFlyRewardAsync(int32_t amount, Data::CurrencyType currency, glm::vec3 start,
                                          OnArrive onArrive, OnCompleted onCompleted = {});
    // Coins fly to the coin counter; other kinds to their row of the resource list.
    Engine::Task<void> PlayFlyResourcesAsync(int32_t amount, Data::ResourceType type, glm::vec3 start,
                                             OnArrive onArrive, OnCompleted onCompleted = {});
    // One icon carries the whole amount; completes as soon as it is launched.
    Engine::Task<void> PlayFlyResourceAsync(int32_t amount, Data::ResourceType type, glm::vec3 start,
                                            OnArrive onArrive, OnCompleted onCompleted = {});

    UIRewardTarget* TryGetRewardTarget(Data::CurrencyType currency) const;
    int32_t FlyingIcons() const { return _flyingIcons; }

private:
    struct Flight;

    Engine::Task<void> FlyIcons(int32_t amount, Data::CurrencyType currency, Data::ResourceType resource,
                                glm::vec3 start, glm::vec3 end, OnArrive onArrive, OnCompleted onCompleted);
    void Launch(std::shared_ptr<Flight> flight, CurrencyItemUI& icon, glm::vec3 start, glm::vec3 end, int32_t value);
    void LaunchSingle(CurrencyItemUI& icon, glm::vec3 start, glm::vec3 end, int32_t amount, OnArrive onArrive,
                      OnCompleted onCompleted);
    CurrencyItemUI* TakeIcon(Data::CurrencyType currency, Data::ResourceType resource, Engine::Transform& container);
    glm::vec3 ToLocal(const Engine::Transform& container, glm::vec3 canvasPoint) const;
    Engine::Transform& RewardContainer() const;
    Engine::Transform& SingleContainer() const;

    Services::Factories::Factory* _itemGenerator = nullptr;
    std::vector<UIRewardTarget*> _targets;
    IUIResourceRewardTarget* _resourceRewardTarget = nullptr;
    IUiSounds* _sounds = nullptr;  // a landing chimes through it
    std::vector<Data::Configs::CurrencyItem> _templates;
    std::map<Data::CurrencyType, std::unique_ptr<Services::ObjectPool::UniversalPoolGO<CurrencyItemUI>>> _pools;
    int32_t _flyingIcons = 0;
};

}  // namespace Game::Runtime::UI
