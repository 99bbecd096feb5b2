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
#include "shared/factories/QuestTriggerFactory.h"
#include "shared/factories/TrainWagonFactory.h"
#include "shared/factories/UIElementFactory.h"
#include "shared/factories/VfxFactory.h"

namespace Game::Runtime::Services::Items {

class ItemGenerator final {
public:
    ItemGenerator(Factories::TrainWagonFactory& wagonFactory, Factories::VfxFactory& vfxFactory,
                  Factories::UIElementFactory& uiElementFactory, Factories::QuestTriggerFactory& questTriggerFactory);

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

    Factories::TrainWagonFactory& _wagonFactory;
    Factories::VfxFactory& _vfxFactory;
    Factories::UIElementFactory& _uiElementFactory;
    Factories::QuestTriggerFactory& _questTriggerFactory;
    Engine::Handle<Engine::GameObject> _worldContainer;
};

}  // namespace Game::Runtime::Services::Items
