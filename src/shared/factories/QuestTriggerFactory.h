#pragma once
// Makes the quest objects from the quest table of the factory configuration: the order
// interactors, the wagon pickup and receive areas, quest items, station markers, incident zones
// and their progress views, and the two arrow pools ("ArrowIndicator_POOL" over what quests point
// at, "NavigationArrow_POOL" along the train's route). The kinds are components of the layers
// above; this factory only instances their templates, so each getter names the kind's class.
#include "frame/config/MainConfig.h"
#include "frame/constants/QuestItemType.h"
#include "frame/constants/QuestPassengerType.h"
#include "frame/types/QuestCutsceneType.h"
#include "frame/types/SideQuestType.h"
#include "platform/core/Log.h"
#include "shared/factories/Factory.h"
#include "shared/pools/UniversalPoolGO.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>

namespace Game::Runtime::Services::Factories {

class QuestTriggerFactory final {
public:
    static constexpr const char* ARROW_INDICATOR_POOL = "ArrowIndicator_POOL";
    static constexpr const char* NAVIGATION_ARROW_POOL = "NavigationArrow_POOL";

    QuestTriggerFactory(const Data::Configs::MainConfig& config, Factory& factory);

    // Active arrows from their pools, placed by the caller; the kind's own template name stands in
    // for an empty configuration entry.
    template <class TArrow>
    TArrow* GetArrowIndicator() {
        auto* pool = PoolOf<TArrow>(_arrowIndicatorPool, _config.Quests.ArrowIndicatorPrefab, ARROW_INDICATOR_POOL);
        return pool ? pool->Get() : nullptr;
    }
    template <class TArrow>
    TArrow* GetNavigationArrow() {
        auto* pool = PoolOf<TArrow>(_navigationArrowPool, _config.Quests.NavigationArrowPrefab, NAVIGATION_ARROW_POOL);
        return pool ? pool->Get() : nullptr;
    }

    // The order interactor the quest table names for the kind (one entry per kind, in kind
    // order), at the pose, with no parent; none, with one error line, when the entry is missing
    // or is an interactor of another kind.
    template <class TInteractor>
    TInteractor* GetSideQuestTrigger(Data::SideQuestType type, const glm::vec3& position, const glm::quat& rotation) {
        const auto& names = _config.Quests.SideQuestIteractorPrefabs;
        const auto index = static_cast<size_t>(type);
        auto prefab = index < names.size() ? _factory.FindTemplate(names[index]) : std::nullopt;
        if (prefab) {
            Engine::GameObject& copy = _factory.CreateObject(*prefab, position, rotation, nullptr);
            auto* interactor = copy.GetComponent<TInteractor>();
            if (interactor && interactor->Type() == type) return interactor;
            Engine::GameObject::Destroy(&copy);
        }
        Engine::Log::Error("[QuestTriggerFactory] No side quest interactor template of kind {}", static_cast<int32_t>(type));
        return nullptr;
    }

    // The universal item template as a child of the spawn point at two thirds of its size,
    // showing the kind.
    template <class TItem>
    TItem* GetQuestItem(Data::QuestItemType type, Engine::Transform& spawnPoint) {
        TItem* item = Create<TItem>(_config.Quests.UniversalQuestItemPrefab, spawnPoint.Position(), spawnPoint.Rotation(),
                                    &spawnPoint);
        if (!item) return nullptr;
        item->transform().SetLocalScale(glm::vec3(2.0f / 3.0f));
        item->SetView(type);
        return item;
    }
    template <class TArea>
    TArea* GetQuestWagonPickupArea(const Engine::Transform& spawnPoint, Engine::Transform* parent) {
        return Create<TArea>(_config.Quests.WagonPickupAreaPrefab, spawnPoint.Position(), spawnPoint.Rotation(), parent);
    }
    template <class TArea>
    TArea* GetQuestWagonReceiveArea(const Engine::Transform& spawnPoint, Engine::Transform* parent) {
        return Create<TArea>(_config.Quests.WagonReceiveAreaPrefab, spawnPoint.Position(), spawnPoint.Rotation(), parent);
    }
    // The target marker at a station, hidden: a destination or a pickup marker.
    template <class TView>
    TView* GetQuestPointZone(bool isDestination, const Engine::Transform& spawnPoint, Engine::Transform* parent) {
        TView* view = Create<TView>(_config.Quests.QuestPointZonePrefab, spawnPoint.Position(), spawnPoint.Rotation(), parent);
        if (!view) return nullptr;
        view->Init(isDestination);
        view->HideView();
        return view;
    }
    // The first zone template whose kind matches, at the spawn point, with no parent.
    template <class TZone>
    TZone* GetQuestCutSceneZone(Data::QuestCutsceneType type, const Engine::Transform& spawnPoint) {
        for (const auto& name : _config.Quests.CutscenePrefabs) {
            TZone* zone = Create<TZone>(name, spawnPoint.Position(), spawnPoint.Rotation(), nullptr);
            if (!zone) continue;
            if (zone->Type() == type) return zone;
            Engine::GameObject::DestroyImmediate(&zone->gameObject());
        }
        Engine::Log::Error("[QuestTriggerFactory] No cutscene template of kind {}", static_cast<int32_t>(type));
        return nullptr;
    }
    // The first progress-view template whose root is exactly TView, under the parent.
    template <class TView>
    TView* GetCutsceneProgressView(Engine::Transform& parent) {
        for (const auto& name : _config.Quests.CutsceneProgressViewPrefabs) {
            auto prefab = _factory.FindTemplate(name);
            if (!prefab) continue;
            Engine::GameObject& copy = _factory.CreateObject(*prefab, &parent);
            if (auto* view = copy.GetComponent<TView>(); view && typeid(*view) == typeid(TView)) return view;
            Engine::GameObject::DestroyImmediate(&copy);
        }
        Engine::Log::Error("[QuestTriggerFactory] No cutscene progress view template of class {}",
                           Engine::Di::TypeName(typeid(TView)));
        return nullptr;
    }

    // An event quest's actor in the look of the kind, a child of the spawn point standing at its
    // position (actors are not pooled); it takes its widget and its look from the scope.
    template <class TActor>
    TActor* GetMovinOnPointsActor(Data::QuestPassengerType type, Engine::Transform& spawnPoint) {
        TActor* actor = Create<TActor>(_config.Unit.MovingActorPrefab, spawnPoint.Position(),
                                       glm::quat(1.0f, 0.0f, 0.0f, 0.0f), &spawnPoint);
        if (!actor) {
            Engine::Log::Error("[QuestTriggerFactory] No moving actor template is configured");
            return nullptr;
        }
        actor->PreInit(_factory.Container(), type);
        return actor;
    }

    // Clears the arrow-indicator pool, if built. The scope does not call it: the factory is bound
    // under its own type only.
    void Dispose();

private:
    // A pool of a kind the layers above know, built on its first use and kept for the scene.
    struct PoolSlot {
        std::shared_ptr<void> Pool;
        std::type_index Kind = typeid(void);
        std::function<void()> Clear;
    };

    template <class T>
    ObjectPool::UniversalPoolGO<T>* PoolOf(PoolSlot& slot, const Data::Configs::PrefabRef& configured,
                                           const char* poolName) {
        if (slot.Pool) {
            if (slot.Kind == typeid(T)) return static_cast<ObjectPool::UniversalPoolGO<T>*>(slot.Pool.get());
            Engine::Log::Error("[QuestTriggerFactory] {} holds another kind than {}", poolName,
                               Engine::Di::TypeName(typeid(T)));
            return nullptr;
        }
        auto prefab = _factory.FindTemplate(configured.empty() ? Data::Configs::PrefabRef(T::TemplateName) : configured);
        if (!prefab) return nullptr;
        auto pool = std::make_shared<ObjectPool::UniversalPoolGO<T>>(std::move(*prefab), poolName, _factory);
        slot = {pool, typeid(T), [raw = pool.get()] { raw->Clear(); }};
        return pool.get();
    }

    template <class T>
    T* Create(const Data::Configs::PrefabRef& name, const glm::vec3& position, const glm::quat& rotation,
              Engine::Transform* parent) {
        if (name.empty()) return nullptr;
        auto prefab = _factory.FindTemplate(name);
        return prefab ? _factory.Create<T>(*prefab, position, rotation, parent) : nullptr;
    }

    const Data::Configs::FactoryConfig& _config;
    Factory& _factory;
    PoolSlot _arrowIndicatorPool;
    PoolSlot _navigationArrowPool;
};

}  // namespace Game::Runtime::Services::Factories
