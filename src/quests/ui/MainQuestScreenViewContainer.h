#pragma once
// The row of main-quest cards: one card per running main quest (three at most), laid out around
// the centre with room kept for a quest still in its pause. Cards come from their pool and go
// back when their quest leaves the running list.
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <map>
#include <string>
#include <memory>
#include <vector>

namespace Engine::Ui {
class RectTransform;
}
namespace Game::Runtime::Services::Factories {
class Factory;
}
namespace Game::Runtime::Services::ObjectPool {
template <class T>
class UniversalPoolGO;
}
namespace Game::Runtime::Gameplay::Quests {
class IMainQuestWorker;
class MainQuestRunner;
}  // namespace Game::Runtime::Gameplay::Quests

namespace Game::Runtime::UI {

class MainQuestViewItem;

class MainQuestScreenViewContainer final : public Engine::Component {
public:
    static constexpr const char* CardTemplateName = "ui/MainQuestViewItem";

    MainQuestScreenViewContainer();
    ~MainQuestScreenViewContainer() override;

    static MainQuestScreenViewContainer& Build(Engine::Ui::RectTransform& parent);

    // The factory makes the cards from their template.
    void Construct(Services::Factories::Factory* factory, std::string cardTemplate);
    void BindModelWithView(Gameplay::Quests::MainQuestRunner& runner);

    void SetOnScreenMaxViewCount(int32_t count);
    void SetOnScreenDefaultMaxCount() { _maxItemCount = _defaultMaxCount; }
    int32_t MaxItemCount() const { return _maxItemCount; }

    std::vector<MainQuestViewItem*> ViewItems() const;
    Engine::Ui::RectTransform* CentralMainQuestContainerTransform() const { return _container; }
    float ItemOffset() const { return _itemWidth + _itemSpace; }
    // The card of a quest, or none.
    MainQuestViewItem* CardOf(const Gameplay::Quests::IMainQuestWorker& worker) const;

    int32_t _maxItemCount = 3;
    float _itemWidth = 390.0f;
    float _itemSpace = 10.0f;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct CardLink {
        MainQuestViewItem* Card = nullptr;
        std::string QuestId;  // a later quest may come at the same address
        Engine::SubscriptionBag Events;
    };

    void OnUpdateData(Gameplay::Quests::MainQuestRunner& runner);
    void OnUpdateOne(Gameplay::Quests::IMainQuestWorker& worker);
    void OnCompletedAll();
    MainQuestViewItem* TakeCard();
    void Fill(MainQuestViewItem& card, Gameplay::Quests::IMainQuestWorker& worker, bool withIcon);
    void Drop(Gameplay::Quests::IMainQuestWorker* worker);
    void Layout();
    Gameplay::Quests::IMainQuestWorker* WorkerOf(const MainQuestViewItem& card) const;
    void OnCardReward(MainQuestViewItem& card);
    void OnCardInfo(MainQuestViewItem& card);
    void OnCardHidden(MainQuestViewItem& card);

    int32_t _defaultMaxCount = 3;
    Engine::Ui::RectTransform* _container = nullptr;
    std::map<Gameplay::Quests::IMainQuestWorker*, CardLink> _views;
    // Cards playing out their hide after their quest left the runner: they act for no quest.
    std::vector<CardLink> _leaving;
    std::vector<MainQuestViewItem*> _newItemList;
    Services::Factories::Factory* _factory = nullptr;
    std::string _cardTemplate = CardTemplateName;
    std::unique_ptr<Services::ObjectPool::UniversalPoolGO<MainQuestViewItem>> _pool;
    bool _poolFailed = false;
    bool EnsurePool();  // false (said once) when the card template is missing
    Gameplay::Quests::MainQuestRunner* _model = nullptr;
    Engine::SubscriptionBag _modelSubscriptions;
};

}  // namespace Game::Runtime::UI
