#pragma once
// The one facade through which the game asks for spawned objects. It adds only what the
// factories need from the scene: the world container as parent of world objects and the pose of
// a spawn point.
#include "frame/config/MainConfig.h"
#include "frame/constants/QuestItemType.h"
#include "frame/constants/SpecialWagonType.h"
#include "frame/types/QuestCutsceneType.h"
#include "frame/types/SideQuestType.h"
#include "shared/factories/Factory.h"
#include "shared/factories/ICharacterFactory.h"
#include "shared/factories/QuestTriggerFactory.h"
#include "shared/factories/TrainWagonFactory.h"
#include "shared/factories/UIElementFactory.h"
#include "shared/factories/VfxFactory.h"

namespace Game::Runtime::Services::Items {

class ItemGenerator final {
public:
    ItemGenerator(Factories::TrainWagonFactory& wagonFactory, Factories::VfxFactory& vfxFactory,
                  Factories::UIElementFactory& uiElementFactory, Factories::QuestTriggerFactory& questTriggerFactory,
                  Factories::Factory& factory);

    // The world root's container; set by the start sequence once the world root stands.
    void SetWorldContainer(Engine::Transform& container);
    Engine::Transform* WorldContainer() const;

    Gameplay::VFX::IVfxItem* GetVFX(Data::VFXType type, const glm::vec3& position, const glm::quat& rotation);
    Engine::GameObject* GetWagon();
    // Every kind comes from the one quest wagon template; the kind chooses nothing here.
    Engine::GameObject* GetSpecialWagon(Data::SpecialWagonType type, const Engine::Transform& spawnPoint);
    Engine::GameObject* GetTrainSkin(int32_t trainId);
    // A new window of the class under the windows root (with injection); null when none is configured.
    Engine::GameObject* GetWindow(std::type_index windowClass, Engine::Transform& windowsRoot);

    // ---- Characters, made by the character factory the scope binds ----
    // Each names the unit's class; null (one error line) when the scope has no character factory
    // or the unit is of another class.

    template <class TUnit>
    TUnit* GetPassengerUnit(const Engine::Transform& spawnPoint) {
        auto* characters = Characters("GetPassengerUnit");
        return characters ? As<TUnit>(characters->SpawnPassenger(spawnPoint), "GetPassengerUnit") : nullptr;
    }
    // A passenger at a bare point without the spawn pop: one who steps off the train.
    template <class TUnit>
    TUnit* GetPassengerUnitAt(const glm::vec3& position, const glm::quat& rotation) {
        auto* characters = Characters("GetPassengerUnitAt");
        return characters ? As<TUnit>(characters->SpawnPassengerAt(position, rotation), "GetPassengerUnitAt") : nullptr;
    }
    template <class TUnit>
    TUnit* GetQuestPassengerUnit(Data::QuestPassengerType type, const Engine::Transform& spawnPoint) {
        return GetQuestPassengerUnit<TUnit>(type, spawnPoint.Position(), spawnPoint.Rotation());
    }
    template <class TUnit>
    TUnit* GetQuestPassengerUnit(Data::QuestPassengerType type, const glm::vec3& position, const glm::quat& rotation) {
        auto* characters = Characters("GetQuestPassengerUnit");
        return characters ? As<TUnit>(characters->SpawnQuestPassenger(type, position, rotation), "GetQuestPassengerUnit")
                          : nullptr;
    }
    template <class TUnit>
    TUnit* GetDropCharacter(const glm::vec3& position, const glm::quat& rotation) {
        auto* characters = Characters("GetDropCharacter");
        return characters ? As<TUnit>(characters->SpawnDropUnit(position, rotation), "GetDropCharacter") : nullptr;
    }
    template <class TUnit>
    TUnit* GetConductorUnit() {
        auto* characters = Characters("GetConductorUnit");
        return characters ? As<TUnit>(characters->SpawnConductorUnit(), "GetConductorUnit") : nullptr;
    }
    // An event quest's walking actor under the spawn point, prepared with the scope and the look.
    template <class TActor>
    TActor* GetMovinOnPointsActor(Data::QuestPassengerType type, Engine::Transform& spawnPoint) {
        return _questTriggerFactory.GetMovinOnPointsActor<TActor>(type, spawnPoint);
    }

    // ---- World widgets and HUD items, made by the UI element factory ----

    // An actor's status widget hanging over the widget point.
    template <class TWidget>
    TWidget* GetActorViewWidget(Engine::Transform& widgetPoint) {
        auto* widget = As<TWidget>(_uiElementFactory.GetActorViewWidget(widgetPoint), "GetActorViewWidget");
        if (widget) widget->PreInit(widgetPoint);
        return widget;
    }
    // The shaking icon of an order over a world point.
    template <class TWidget>
    TWidget* GetQuestZoneWidget(const glm::vec3& position) {
        auto* widget = As<TWidget>(_uiElementFactory.GetQuestZoneWidget(position), "GetQuestZoneWidget");
        if (widget) widget->PreInit(position);
        return widget;
    }
    // The level label over a closed line's buffer stop, under the parent.
    template <class TWidget>
    TWidget* GetRailwayDeadEndWidget(Engine::Transform& parent) {
        return As<TWidget>(_uiElementFactory.CreateUnder(_uiElementFactory.Items().RailwayDeadEndWidgetPrefab, parent,
                                                         "GetRailwayDeadEndWidget"),
                           "GetRailwayDeadEndWidget");
    }
    // The sprite name of an order character's portrait.
    std::string GetQuestCharacterIcon(Data::QuestChaaracterType type) const {
        return _uiElementFactory.GetQuestCharacterIcon(type);
    }

    // The HUD's ad buttons under the container: the no-ads feature button, the coin bonus, the
    // button of a booster kind and the nitro refill. The caller names the view class.
    template <class TView>
    TView* CreateAdsButton(Engine::Transform& container) {
        return As<TView>(_uiElementFactory.CreateAdsButton(container), "CreateAdsButton");
    }
    template <class TView>
    TView* CreateRewardAdsButton(Engine::Transform& container) {
        return As<TView>(_uiElementFactory.CreateRewardAdsButton(container), "CreateRewardAdsButton");
    }
    template <class TView>
    TView* CreateBoosterAdsButton(Data::BoosterType type, Engine::Transform& container) {
        return As<TView>(_uiElementFactory.CreateBoosterAdsButton(type, container), "CreateBoosterAdsButton");
    }
    template <class TView>
    TView* CreateNitroAdsButton(Engine::Transform& container) {
        return As<TView>(_uiElementFactory.CreateNitroAdsButton(container), "CreateNitroAdsButton");
    }
    // One location's entry of the locations map under the container.
    template <class TView>
    TView* CreateLocationMapItemWidget(Engine::Transform& container) {
        return As<TView>(_uiElementFactory.CreateLocationMapItemWidget(container), "CreateLocationMapItemWidget");
    }
    // One resource line of a build task under the container, in its short form when asked.
    template <class TItem>
    TItem* CreateUIResourceItem(Engine::Transform& container, bool shortForm) {
        return As<TItem>(_uiElementFactory.CreateUIResourceItem(container, shortForm), "CreateUIResourceItem");
    }

    // ---- Quest objects, made by the quest trigger factory ----
    // The kinds are the quest system's components; the factory only instances their templates.

    template <class TItem>
    TItem* GetQuestItem(Data::QuestItemType type, Engine::Transform& spawnPoint) {
        return _questTriggerFactory.GetQuestItem<TItem>(type, spawnPoint);
    }
    template <class TArea>
    TArea* GetQuestWagonPickupArea(const Engine::Transform& spawnPoint) {
        return _questTriggerFactory.GetQuestWagonPickupArea<TArea>(spawnPoint, WorldContainer());
    }
    template <class TArea>
    TArea* GetQuestWagonReceiveArea(const Engine::Transform& spawnPoint) {
        return _questTriggerFactory.GetQuestWagonReceiveArea<TArea>(spawnPoint, WorldContainer());
    }
    template <class TInteractor>
    TInteractor* GetSideQuestTrigger(Data::SideQuestType type, const glm::vec3& position, const glm::quat& rotation) {
        return _questTriggerFactory.GetSideQuestTrigger<TInteractor>(type, position, rotation);
    }
    template <class TView>
    TView* GetQuestPointZone(bool isDestination, const Engine::Transform& spawnPoint) {
        return _questTriggerFactory.GetQuestPointZone<TView>(isDestination, spawnPoint, WorldContainer());
    }
    template <class TZone>
    TZone* GetQuestCutScene(Data::QuestCutsceneType type, const Engine::Transform& spawnPoint) {
        return _questTriggerFactory.GetQuestCutSceneZone<TZone>(type, spawnPoint);
    }
    template <class TView>
    TView* GetCutsceneProgressView(Engine::Transform& parent) {
        return _questTriggerFactory.GetCutsceneProgressView<TView>(parent);
    }
    // Pooled arrows; the caller places them.
    template <class TArrow>
    TArrow* GetArrowIndicator() {
        return _questTriggerFactory.GetArrowIndicator<TArrow>();
    }
    template <class TArrow>
    TArrow* GetNavigationArrow() {
        return _questTriggerFactory.GetNavigationArrow<TArrow>();
    }

private:
    Engine::Transform* RequireContainer(std::string_view operation) const;
    Factories::ICharacterFactory* Characters(std::string_view operation);
    template <class T, class TFrom>
    static T* As(TFrom* made, std::string_view operation) {
        if (!made) return nullptr;
        if (auto* typed = dynamic_cast<T*>(made)) return typed;
        Engine::Log::Error("[ItemGenerator] {} made no {}", operation, Engine::Di::TypeName(typeid(T)));
        return nullptr;
    }
    template <class T>
    static T* As(Engine::GameObject* made, std::string_view operation) {
        if (!made) return nullptr;
        if (auto* typed = made->GetComponent<T>()) return typed;
        Engine::Log::Error("[ItemGenerator] {} made no {}; the copy is removed", operation, Engine::Di::TypeName(typeid(T)));
        Engine::GameObject::DestroyImmediate(made);
        return nullptr;
    }

    Factories::TrainWagonFactory& _wagonFactory;
    Factories::VfxFactory& _vfxFactory;
    Factories::UIElementFactory& _uiElementFactory;
    Factories::QuestTriggerFactory& _questTriggerFactory;
    Factories::Factory& _factory;
    Engine::Handle<Engine::GameObject> _worldContainer;
};

}  // namespace Game::Runtime::Services::Items
