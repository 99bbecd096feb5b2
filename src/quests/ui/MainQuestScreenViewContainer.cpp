/*
 * Follows the runner's events with two sets of card links: `_views` maps each shown quest to its
 * card, `_leaving` holds cards whose quest has gone but which are still playing their end. An
 * update of the list makes new cards, starts the reward look and drops old ones, then Layout
 * places what is left. The cards' own events come back here and go to the quest that WorkerOf
 * finds. Construct has to come before BindModelWithView for cards to be made ahead; otherwise the
 * pool is made when the first card is needed.
 */
#include "quests/ui/MainQuestScreenViewContainer.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/RectTransform.h"
#include "quests/main/MainQuestRunner.h"
#include "shared/factories/Factory.h"
#include "shared/pools/UniversalPoolGO.h"
#include "quests/ui/MainQuestViewItem.h"
#include "ui/look/UiLook.h"

#include <algorithm>
#include <cmath>

namespace Game::Runtime::UI {

using Gameplay::Quests::IMainQuestWorker;
using Gameplay::Quests::MainQuestRunner;

MainQuestScreenViewContainer::MainQuestScreenViewContainer() = default;
MainQuestScreenViewContainer::~MainQuestScreenViewContainer() = default;

MainQuestScreenViewContainer& MainQuestScreenViewContainer::Build(Engine::Ui::RectTransform& parent) {
    auto& rect = UiLook::Rect("MainQuestScreenViewContainer", parent, {0.5f, 0.5f}, {1080.0f, 170.0f});
    auto& row = rect.gameObject().AddComponent<MainQuestScreenViewContainer>();
    row._container = &UiLook::Rect("Cards", rect, {0.5f, 0.5f}, {10.0f, 10.0f});
    return row;
}

// Keeps the limit in force at this point as the one SetOnScreenDefaultMaxCount goes back to.
void MainQuestScreenViewContainer::Awake() { _defaultMaxCount = _maxItemCount; }

void MainQuestScreenViewContainer::OnDestroy() {
    _modelSubscriptions.Clear();
    _views.clear();
}

// An empty template name keeps the default one.
void MainQuestScreenViewContainer::Construct(Services::Factories::Factory* factory, std::string cardTemplate) {
    _factory = factory;
    if (!cardTemplate.empty()) _cardTemplate = std::move(cardTemplate);
}

// Earlier subscriptions go first, so binding again does not handle an event twice. The template is
// looked up before EnsurePool, so an absent one is not reported here but when the first card is
// needed.
void MainQuestScreenViewContainer::BindModelWithView(MainQuestRunner& runner) {
    _modelSubscriptions.Clear();
    _model = &runner;
    // The cards of the first quests are made here, behind the loading screen, not in the frame
    // the quest list starts.
    if (_factory && _factory->FindTemplate(_cardTemplate) && EnsurePool())
        _pool->Prepare(static_cast<size_t>(std::max(_maxItemCount, 1)));
    _modelSubscriptions += runner.UpdateDataEvent.Subscribe([this](MainQuestRunner& r) { OnUpdateData(r); });
    _modelSubscriptions +=
        runner.UpdateOneDataItemEvent.Subscribe([this](MainQuestRunner&, IMainQuestWorker& w) { OnUpdateOne(w); });
    _modelSubscriptions += runner.CompletedAllQuestsForLevelEvent.Subscribe([this](MainQuestRunner&) { OnCompletedAll(); });
}

// Holds the limit within 1 to 3: 5 becomes 3, while 0 or -4 becomes 1. The cards on screen are not
// touched here; later passes read the new number.
void MainQuestScreenViewContainer::SetOnScreenMaxViewCount(int32_t count) {
    _maxItemCount = count > 3 ? 3 : (count < 2 ? 1 : count);
}

// Linked cards come in the order of their quests' addresses, not left to right, and the leaving
// ones follow.
std::vector<MainQuestViewItem*> MainQuestScreenViewContainer::ViewItems() const {
    std::vector<MainQuestViewItem*> out;
    for (const auto& [worker, link] : _views) out.push_back(link.Card);
    for (const auto& link : _leaving) out.push_back(link.Card);
    return out;
}

MainQuestViewItem* MainQuestScreenViewContainer::CardOf(const IMainQuestWorker& worker) const {
    for (const auto& [w, link] : _views)
        if (w == &worker) return link.Card;
    return nullptr;
}

// A leaving card has no quest, so this gives none and its tap or reward does nothing.
IMainQuestWorker* MainQuestScreenViewContainer::WorkerOf(const MainQuestViewItem& card) const {
    for (const auto& [worker, link] : _views)
        if (link.Card == &card) return worker;
    return nullptr;
}

// Makes the pool once. An absent template is remembered, so it is looked up and reported a single
// time; an absent factory is not, so a call after Construct can still succeed.
bool MainQuestScreenViewContainer::EnsurePool() {
    if (_pool) return true;
    if (_poolFailed || !_factory) return false;
    auto prefab = _factory->FindTemplate(_cardTemplate);
    if (!prefab) {
        _poolFailed = true;
        Engine::Log::Warning("[MainQuestScreenViewContainer] No quest card template '{}': quests show no cards",
                             _cardTemplate);
        return false;
    }
    _pool = std::make_unique<Services::ObjectPool::UniversalPoolGO<MainQuestViewItem>>(*prefab, "MainQuestViewItem_POOL",
                                                                                       *_factory);
    return true;
}

// A reused card may still have the place Layout gave it or a half-played tap scale, so its local
// transform is set back before use.
MainQuestViewItem* MainQuestScreenViewContainer::TakeCard() {
    if (!EnsurePool()) return nullptr;
    auto* card = _pool->Get();
    if (!card) return nullptr;
    card->transform().SetParent(&_container->transform(), false);
    card->transform().SetLocalScale(glm::vec3(1.0f));
    card->transform().SetLocalPosition(glm::vec3(0.0f));
    card->transform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    return card;
}

// Runs for a new card and again on each update of its quest; the icon is set only the first time.
void MainQuestScreenViewContainer::Fill(MainQuestViewItem& card, IMainQuestWorker& worker, bool withIcon) {
    card.SetDescription(worker.Description());
    card.BindProgressionTask(worker.ProgressionTask());
    card.SetPressing(worker.GetQuestTimePressing());
    if (withIcon) card.SetIcon(worker.Icon());
}

void MainQuestScreenViewContainer::OnUpdateData(MainQuestRunner& runner) {
    // With no quest running (the last one rewarded, the next in its pause) the cards stay: a
    // rewarded card plays out its completion and hides by itself. Their quests are gone from the
    // runner, which frees them: the cards let go of them and no longer act for them.
    const auto active = runner.GetActiveQuests();
    if (active.empty()) {
        // The links move with their subscriptions, so HideEvent still reaches OnCardHidden, which
        // sends the card back.
        for (auto& [worker, link] : _views) _leaving.push_back(std::move(link));
        _views.clear();
        return;
    }
    // Holds the cards made in this pass: Layout puts these straight in place and slides the
    // others.
    _newItemList.clear();
    // With five quests running and a limit of 3, the first three get cards.
    const size_t shown = std::min(active.size(), static_cast<size_t>(std::max(_maxItemCount, 1)));
    for (size_t i = 0; i < shown; ++i) {
        auto* worker = active[i];
        auto it = _views.find(worker);
        // The same address with another id is a new quest: the old card goes back and the block
        // below makes a fresh one.
        if (it != _views.end() && it->second.QuestId != worker->QuestId()) {
            Drop(worker);
            it = _views.end();
        }
        if (it == _views.end()) {
            auto* card = TakeCard();
            if (!card) return;
            // Init restores the active look, ResetAndShow starts the pop-in, and then the content
            // is filled in. A quest already completed gets its reward look further down, which
            // waits for the pop-in.
            card->Init();
            CardLink link;
            link.Card = card;
            link.QuestId = worker->QuestId();
            link.Events += card->PressRewardButtonEvent.Subscribe([this](MainQuestViewItem& c) { OnCardReward(c); });
            link.Events += card->PressInfoButtonEvent.Subscribe([this](MainQuestViewItem& c) { OnCardInfo(c); });
            link.Events += card->HideEvent.Subscribe([this](MainQuestViewItem& c) { OnCardHidden(c); });
            card->ResetAndShow();
            Fill(*card, *worker, true);
            it = _views.emplace(worker, std::move(link)).first;
            _newItemList.push_back(card);
        }
        auto* card = it->second.Card;
        // The state test keeps a second update from starting the completion again.
        if (worker->IsRewardAvailable() && card->State() != MainQuestViewItemState::Reward) card->ActiveRewardView();
    }
    // Collected first because Drop erases from the map being walked. The test is against all
    // running quests, not just the shown ones, so a card past a lowered limit stays until its
    // quest leaves the list.
    std::vector<IMainQuestWorker*> gone;
    for (const auto& [worker, link] : _views)
        if (std::find(active.begin(), active.end(), worker) == active.end()) gone.push_back(worker);
    for (auto* worker : gone) Drop(worker);
    Layout();
}

// A quest past the limit has no card and is passed over.
void MainQuestScreenViewContainer::OnUpdateOne(IMainQuestWorker& worker) {
    if (auto* card = CardOf(worker)) Fill(*card, worker, false);
}

// Takes every card off at once, without waiting for a hide animation. The leaving links move to a
// local list, so nothing that happens during Reclaim can change the list being walked.
void MainQuestScreenViewContainer::OnCompletedAll() {
    std::vector<IMainQuestWorker*> all;
    for (const auto& [worker, link] : _views) all.push_back(worker);
    for (auto* worker : all) Drop(worker);
    _views.clear();
    auto leaving = std::move(_leaving);
    _leaving.clear();
    for (auto& link : leaving) {
        link.Events.Clear();
        if (link.Card) link.Card->Reclaim();
    }
}

// The worker serves only as a key and is not read, so a quest the runner has already freed can be
// dropped too.
void MainQuestScreenViewContainer::Drop(IMainQuestWorker* worker) {
    auto it = _views.find(worker);
    if (it == _views.end()) return;
    auto* card = it->second.Card;
    // The link goes first: a card reclaimed in the middle of its own event has no listeners left.
    auto link = std::move(it->second);
    _views.erase(it);
    link.Events.Clear();
    if (card) card->Reclaim();
}

// Cards are taken in child order, since the map's order follows addresses. Inactive children and
// cards without a link are left out.
void MainQuestScreenViewContainer::Layout() {
    std::vector<MainQuestViewItem*> cards;
    for (size_t i = 0; i < _container->transform().ChildCount(); ++i) {
        auto* child = _container->transform().GetChild(i);
        if (!child->gameObject().ActiveSelf()) continue;
        auto* card = child->gameObject().GetComponent<MainQuestViewItem>();
        const bool leaving =
            card && std::any_of(_leaving.begin(), _leaving.end(), [card](const CardLink& l) { return l.Card == card; });
        if (card && (WorkerOf(*card) || leaving)) cards.push_back(card);
    }
    if (cards.empty()) return;
    auto place = [this](MainQuestViewItem& card, float x) {
        const bool isNew = std::find(_newItemList.begin(), _newItemList.end(), &card) != _newItemList.end();
        if (isNew)
            card.transform().SetLocalPosition({x, 0.0f, 0.0f});
        else
            Engine::TweenShortcuts::LocalMove(card.transform(), {x, 0.0f, 0.0f}, 0.2f)->SetLink(card.gameObject());
    };
    if (cards.size() == 1) {
        place(*cards.front(), 0.0f);
        return;
    }
    // Room is kept for planned quests, up to the limit. With an offset of 400 and n = 3, 1.5
    // rounds to 2 and the places are -400, 0 and 400; with only two cards so far, the place at 400
    // stays empty. With n = 2 they are -200 and 200.
    const int32_t planned = _model ? _model->AllPlannedQuestCount() : static_cast<int32_t>(cards.size());
    const int32_t n = std::min(planned, _maxItemCount);
    const float h = std::nearbyint(static_cast<float>(n) * 0.5f);
    const float first = -0.5f * ItemOffset() * h;
    for (size_t i = 0; i < cards.size(); ++i) place(*cards[i], first + static_cast<float>(i) * ItemOffset());
}

void MainQuestScreenViewContainer::OnCardReward(MainQuestViewItem& card) {
    if (auto* worker = WorkerOf(card)) worker->TakeReward(card.RewardPoint(), true);
}

void MainQuestScreenViewContainer::OnCardInfo(MainQuestViewItem& card) {
    if (auto* worker = WorkerOf(card)) worker->TryShowQuestDetail(true);
}

// Comes at the end of a card's hide animation. A linked card goes through Drop, a leaving one is
// taken off its list here, and then the others close the gap.
void MainQuestScreenViewContainer::OnCardHidden(MainQuestViewItem& card) {
    if (auto* worker = WorkerOf(card)) Drop(worker);
    const auto leaving = std::find_if(_leaving.begin(), _leaving.end(), [&card](const CardLink& l) { return l.Card == &card; });
    if (leaving != _leaving.end()) {
        // As in Drop: the link goes before the card, which is in the middle of its own event.
        auto link = std::move(*leaving);
        _leaving.erase(leaving);
        link.Events.Clear();
        card.Reclaim();
    }
    Layout();
}

}  // namespace Game::Runtime::UI
