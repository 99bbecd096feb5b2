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
#include "shared/factories/TrainWagonFactory.h"
#include "shared/factories/UIElementFactory.h"
#include "shared/factories/VfxFactory.h"

namespace Game::Runtime::Services::Items {

class ItemGenerator final {
public:
    ItemGenerator(Factories::TrainWagonFactory& wagonFactory, Factories::VfxFactory& vfxFactory,
                  Factories::UIElementFactory& uiElementFactory, Factories::Factory& factory);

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

    // ---- Quest objects, from the quest table of the factory configuration ----
    // The kinds are the quest system's components; this facade only instances their templates.

    // The universal item template as a child of the spawn point at two thirds of its size,
    // showing the kind.
    template <class TItem>
    TItem* GetQuestItem(Data::QuestItemType type, Engine::Transform& spawnPoint) {
        TItem* item = CreateQuest<TItem>(QuestTable().UniversalQuestItemPrefab, spawnPoint.Position(),
                                         spawnPoint.Rotation(), &spawnPoint);
        if (!item) return nullptr;
        item->transform().SetLocalScale(glm::vec3(2.0f / 3.0f));
        item->SetView(type);
        return item;
    }
    template <class TArea>
    TArea* GetQuestWagonPickupArea(const Engine::Transform& spawnPoint) {
        return CreateQuest<TArea>(QuestTable().WagonPickupAreaPrefab, spawnPoint.Position(), spawnPoint.Rotation(),
                                  WorldContainer());
    }
    template <class TArea>
    TArea* GetQuestWagonReceiveArea(const Engine::Transform& spawnPoint) {
        return CreateQuest<TArea>(QuestTable().WagonReceiveAreaPrefab, spawnPoint.Position(), spawnPoint.Rotation(),
                                  WorldContainer());
    }
    // The order interactor the quest table names for the kind (one entry per kind, in kind
    // order), at the pose, with no parent; none, with one error line, when the entry is missing
    // or is an interactor of another kind.
    template <class TInteractor>
    TInteractor* GetSideQuestTrigger(Data::SideQuestType type, const glm::vec3& position, const glm::quat& rotation) {
        const auto& names = QuestTable().SideQuestIteractorPrefabs;
        const auto index = static_cast<size_t>(type);
        auto prefab = index < names.size() ? _factory.FindTemplate(names[index]) : std::nullopt;
        if (prefab) {
            Engine::GameObject& copy = _factory.CreateObject(*prefab, position, rotation, nullptr);
            auto* interactor = copy.GetComponent<TInteractor>();
            if (interactor && interactor->Type() == type) return interactor;
            Engine::GameObject::Destroy(&copy);
        }
        Engine::Log::Error("[ItemGenerator] No side quest interactor template of kind {}", static_cast<int32_t>(type));
        return nullptr;
    }
    // The target marker at a station, hidden: a destination or a pickup marker.
    template <class TView>
    TView* GetQuestPointZone(bool isDestination, const Engine::Transform& spawnPoint) {
        TView* view = CreateQuest<TView>(QuestTable().QuestPointZonePrefab, spawnPoint.Position(), spawnPoint.Rotation(),
                                         WorldContainer());
        if (!view) return nullptr;
        view->Init(isDestination);
        view->HideView();
        return view;
    }
    // The first zone template whose kind matches, at the spawn point, with no parent.
    template <class TZone>
    TZone* GetQuestCutScene(Data::QuestCutsceneType type, const Engine::Transform& spawnPoint) {
        for (const auto& name : QuestTable().CutscenePrefabs) {
            TZone* zone = CreateQuest<TZone>(name, spawnPoint.Position(), spawnPoint.Rotation(), nullptr);
            if (!zone) continue;
            if (zone->Type() == type) return zone;
            Engine::GameObject::DestroyImmediate(&zone->gameObject());
        }
        Engine::Log::Error("[ItemGenerator] No cutscene template of kind {}", static_cast<int32_t>(type));
        return nullptr;
    }
    // The first progress-view template whose root is exactly TView, under the parent.
    template <class TView>
    TView* GetCutsceneProgressView(Engine::Transform& parent) {
        for (const auto& name : QuestTable().CutsceneProgressViewPrefabs) {
            auto prefab = _factory.FindTemplate(name);
            if (!prefab) continue;
            Engine::GameObject& copy = _factory.CreateObject(*prefab, &parent);
            if (auto* view = copy.GetComponent<TView>(); view && typeid(*view) == typeid(TView)) return view;
            Engine::GameObject::DestroyImmediate(&copy);
        }
        Engine::Log::Error("[ItemGenerator] No cutscene progress view template of class {}",
                           Engine::Di::TypeName(typeid(TView)));
        return nullptr;
    }

private:
    const Data::Configs::Quest& QuestTable() const {
        static const Data::Configs::Quest empty;
        auto* config = _factory.Container().TryResolve<Data::Configs::MainConfig>();
        return config ? config->Factory.Quests : empty;
    }
    template <class T>
    T* CreateQuest(const Data::Configs::PrefabRef& name, const glm::vec3& position, const glm::quat& rotation,
                   Engine::Transform* parent) {
        if (name.empty()) return nullptr;
        auto prefab = _factory.FindTemplate(name);
        return prefab ? _factory.Create<T>(*prefab, position, rotation, parent) : nullptr;
    }

    Engine::Transform* RequireContainer(std::string_view operation) const;

    Factories::TrainWagonFactory& _wagonFactory;
    Factories::VfxFactory& _vfxFactory;
    Factories::UIElementFactory& _uiElementFactory;
    Factories::Factory& _factory;
    Engine::Handle<Engine::GameObject> _worldContainer;
};

}  // namespace Game::Runtime::Services::Items
