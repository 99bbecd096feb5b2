#pragma once
// Shows the player where a quest wants them to go. The camera leaves the train, flies to the
// place, holds and flies back, and the train's guidance then points at the place; meanwhile input,
// the player timers and the train stand still. Train-stat quests flash the matching upgrade button
// instead, or fly to the nearest depot when the buttons are not on screen. Keeps the table of
// where each resource comes from, for the search buttons of build tasks.
#include "frame/types/ResourceType.h"
#include "frame/types/StationID.h"
#include "frame/types/UpgradeStatsType.h"
#include "platform/async/Async.h"
#include "platform/core/Object.h"
#include "platform/di/Hooks.h"
#include "quests/navigation/ITutorialQuestShowInfoProvider.h"
#include "ui/elements/IObjectOriginInfo.h"

#include <glm/glm.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace Engine {
class Component;
class GameObject;
class Transform;
namespace Di {
class Container;
}
}  // namespace Engine

namespace Game::Runtime::Gameplay::Quests {

class QuestShowInfoProvider final : public ITutorialQuestShowInfoProvider,
                                    public ::Game::Runtime::UI::IObjectOriginInfo,
                                    public Engine::Di::IDisposable {
public:
    using DiInterfaces = Engine::Di::Interfaces<ITutorialQuestShowInfoProvider, ::Game::Runtime::UI::IObjectOriginInfo,
                                                Engine::Di::IDisposable>;
    // The nearest place to get a resource right now, or none.
    using PositionProvider = std::function<Engine::Transform*(Data::ResourceType)>;
    static constexpr float ShowDelay = 0.5f;
    static constexpr float ZoomProgress = 0.5f;
    static constexpr float ReturnDelay = 0.5f;

    explicit QuestShowInfoProvider(Engine::Di::Container& container);
    ~QuestShowInfoProvider() override;

    void AddObjectPositionProvider(Data::ResourceType type, PositionProvider provider);
    void RemoveObjectPositionProvider(Data::ResourceType type);
    // Where the resource comes from: the registered finder, else the station producing it.
    void ShowObjectOrigin(std::optional<Data::ResourceType> key) override;
    // Flies to the target, then guides the train to the navigation point (or the target itself).
    void ShowMapPoint(Engine::Transform& target, const Engine::Component* navigationPoint = nullptr);
    // Flies to the station; the guidance is left as it is.
    void ShowStationOnMap(Data::StationID id);
    void ShowUpgradeStatsMenuItem(Data::UpgradeStatsType stat);
    float GetBlendTime(const glm::vec3& a, const glm::vec3& b) const;

    bool IsShowPointOnLocation() const override { return _isShowPointOnLocation; }
    // Flights started since the scene began (the run report and the tests read it).
    int32_t FlightsStarted() const { return _flights; }
    void Dispose() override;

private:
    struct Parts;
    bool Setup();
    bool IsInputEnabled() const;
    void ShowPoint(Engine::Transform& point, float blendTime, std::function<void()> onComplete);
    static Engine::Task<void> ShowPointAsync(QuestShowInfoProvider* self, glm::vec3 point, float blendTime,
                                             std::function<void()> onComplete, Engine::CancellationToken token);
    static Engine::Task<void> ShowUpgradeButtonAsync(QuestShowInfoProvider* self, Data::UpgradeStatsType stat,
                                                     Engine::CancellationToken token);
    void LetTrainMove();
    Engine::CancellationToken Token();

    Engine::Di::Container& _diContainer;
    std::unique_ptr<Parts> _parts;
    std::map<Data::ResourceType, PositionProvider> _mapPositionsObjectProviders;
    std::map<Data::ResourceType, Engine::Handle<Engine::GameObject>> _resourceToStation;
    bool _resourceTableBuilt = false;
    bool _isShowPointOnLocation = false;
    int32_t _flights = 0;
    std::unique_ptr<Engine::CancellationTokenSource> _cts;
};

}  // namespace Game::Runtime::Gameplay::Quests
