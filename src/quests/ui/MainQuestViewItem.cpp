/*
 * Builds the card in code and drives its life with tweens: Init and ResetAndShow pop it in,
 * ActiveRewardView plays the completion, PlayHide shrinks it and Reclaim gives it back. The card
 * does not know its quest; it raises events for the tap, the reward and the end of the hide, and
 * its owner acts on them. `_tween` holds the current show, reward or hide animation, and
 * `_rewardRun` is a run number that makes callbacks of an earlier run do nothing. Taps, popping
 * and the completion pulse scale three different transforms, so they do not disturb each other.
 */
#include "quests/ui/MainQuestViewItem.h"

#include "platform/core/GameObject.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quests/main/QuestTimePressing.h"
#include "shared/localization/LocKeys.h"
#include "shared/pools/IPool.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/buttons/UIButton.h"
#include "quests/ui/MainQuestViewItemPressing.h"
#include "ui/look/QuestIcons.h"
#include "ui/look/UiLook.h"
#include "stations/ui/ProgressionView.h"
#include "world/audio/AudioManager.h"

namespace Game::Runtime::UI {

namespace {
using Engine::Ui::RectTransform;
// Where the build task's view rests relative to the card's bottom edge; at 0 it is tucked back
// against it.
constexpr float ProgressionShownY = -50.0f;

// The tween reads and writes through a raw pointer, so SetLink ties it to the object that owns the
// rect.
Engine::TweenPtr AnchoredMove(RectTransform& rect, glm::vec2 end, float duration) {
    RectTransform* r = &rect;
    return Engine::Tween::To<glm::vec2>([r] { return r->AnchoredPosition(); },
                                        [r](glm::vec2 v) { r->SetAnchoredPosition(v); }, end, duration)
        ->SetLink(rect.gameObject());
}

Engine::TweenPtr Fade(Engine::Ui::CanvasGroup& group, float end, float duration) {
    Engine::Ui::CanvasGroup* g = &group;
    return Engine::Tween::To<float>([g] { return g->Alpha; }, [g](float v) { g->Alpha = v; }, end, duration)
        ->SetLink(group.gameObject());
}
}  // namespace

// The lambda fills a root object with the whole card and hands the parts to the component. The
// body is left inactive, so nothing shows until ResetAndShow.
Engine::ObjectTemplate MainQuestViewItem::Template(std::string name) {
    return Engine::ObjectTemplate(std::move(name), [](Engine::GameObject& root) {
        QuestIcons::Install();
        auto& rect = root.AddComponent<RectTransform>();
        rect.SetSizeDelta({Width, Height});
        auto& card = root.AddComponent<MainQuestViewItem>();

        // The body: everything that pops in and out.
        auto& body = UiLook::Rect("Root", rect, {0.5f, 0.5f}, {Width, Height});
        card._root = &body;
        card._rewardPoint = &UiLook::Rect("RewardPoint", body, {0.5f, 0.5f}, {10.0f, 10.0f}).transform();

        // The build task peeks out under the card (the run button stays with the world widgets).
        card._progressionView = &ProgressionView::Build(body, "ProgressionView", Width - 20.0f, {0.0f, 0.0f}, false);
        if (auto* progressionRect = card._progressionView->gameObject().GetComponent<RectTransform>()) {
            // Hung by its own top edge from the middle of the card's bottom edge, so a negative y
            // brings it out downwards.
            progressionRect->SetAnchorMin({0.5f, 0.0f});
            progressionRect->SetAnchorMax({0.5f, 0.0f});
            progressionRect->SetPivot({0.5f, 1.0f});
            progressionRect->SetAnchoredPosition({0.0f, 0.0f});
        }
        card._progressionView->HideRunButton();
        // Stays off until BindProgressionTask gets a task.
        card._progressionView->gameObject().SetActive(false);

        // Tapping the card asks the quest to show its target.
        ButtonSpec spec;
        spec.Style = UIButton::ButtonStyle::Simple;
        spec.Size = {Width, Height};
        card._questInfoButton = &ButtonBuilder::Create(body, "QuestInfoButton", spec);
        if (auto* face = card._questInfoButton->gameObject().GetComponent<Engine::Ui::Image>())
            face->SetSprite(UiLook::Sprite(UiLook::PanelWindow));

        auto& active = UiLook::Fill("ActiveState", body);
        card._activeStateView = &active.gameObject();
        auto& icon = UiLook::Rect("Icon", active, {0.0f, 0.5f}, {0.0f, 0.5f}, {104.0f, 104.0f}, {18.0f, 0.0f});
        card._mainIcon = &UiLook::AddIcon(icon, QuestIcons::Fallback);
        card._mainIcon->SetSprite(QuestIcons::Get(QuestIcons::Fallback));
        // The icon lies over the info button and must let the tap through.
        card._mainIcon->RaycastTarget = false;
        card._description = &UiLook::AddLabel(active, "Description", "", UiLook::TextWindowBody, {232.0f, 118.0f},
                                              {132.0f, 0.0f}, {0.0f, 0.5f});
        card._description->Settings.AutoSize = true;
        card._description->Settings.MaxSize = 38.0f;
        card._description->Settings.Bold = true;
        // With its pivot on the left the text box runs from 132 to 364 of the card's 390, clear of
        // the icon, which ends at 122.
        if (auto* descriptionRect = card._description->gameObject().GetComponent<RectTransform>())
            descriptionRect->SetPivot({0.0f, 0.5f});
        auto& search = UiLook::Rect("SearchIcon", active, {1.0f, 1.0f}, {0.5f, 0.5f}, {58.0f, 58.0f}, {-14.0f, -14.0f});
        UiLook::AddIcon(search, QuestIcons::Search).SetSprite(QuestIcons::Get(QuestIcons::Search));
        card._searchIcon = &search.gameObject();
        card._pressing = &MainQuestViewItemPressing::Build(body);

        // The completed look over the card.
        auto& done = UiLook::Fill("CompletedState", body);
        card._completedStateView = &done.gameObject();
        card._completedCanvasGroup = &done.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
        // Lets the tap through as well, so the button still answers while the completed look is
        // up.
        UiLook::AddPanel(done, UiLook::PanelWindow, glm::vec4(0.75f, 1.0f, 0.7f, 1.0f)).RaycastTarget = false;
        auto& tick = UiLook::Rect("Done", done, {0.0f, 0.5f}, {0.0f, 0.5f}, {104.0f, 104.0f}, {18.0f, 0.0f});
        UiLook::AddIcon(tick, QuestIcons::Done).SetSprite(QuestIcons::Get(QuestIcons::Done));
        auto& label = UiLook::AddLabel(done, "Text", LocKeys::Completed(), UiLook::TextWindowTitle, {232.0f, 90.0f},
                                       {132.0f, 0.0f}, {0.0f, 0.5f});
        label.Settings.AutoSize = true;
        label.Settings.MaxSize = 46.0f;
        if (auto* labelRect = label.gameObject().GetComponent<RectTransform>()) labelRect->SetPivot({0.0f, 0.5f});
        done.gameObject().SetActive(false);
        body.gameObject().SetActive(false);
    });
}

// The button must be in place by now: without it no tap is listened for.
void MainQuestViewItem::Awake() {
    if (_questInfoButton)
        _infoSubscription = _questInfoButton->PressButtonEvent.Subscribe([this] { OnInfoPressed(); });
}

// The tweens act on this card and their callbacks hold it, so both are stopped before it goes.
void MainQuestViewItem::OnDestroy() {
    if (_tween && _tween->IsActive()) _tween->Kill();
    if (_simplePressTween && _simplePressTween->IsActive()) _simplePressTween->Kill();
    _infoSubscription.Reset();
}

// Does nothing when the state is already Active. Reclaim sets None, so the first call on a reused
// card switches the views back from the completed look.
void MainQuestViewItem::SetActiveLook() {
    if (_state != MainQuestViewItemState::Active) {
        _state = MainQuestViewItemState::Active;
        if (_activeStateView) _activeStateView->SetActive(true);
        if (_completedStateView) _completedStateView->SetActive(false);
        if (_searchIcon) _searchIcon->SetActive(true);
    }
}

void MainQuestViewItem::Init() {
    SetActiveLook();
    if (_progressionView) _progressionView->HideRunButton();
}

// `complete` says whether the running tween is taken to its end or stopped where it is. Finishing
// it can run its callbacks, which is one reason they compare run numbers.
void MainQuestViewItem::StopTween(bool complete) {
    if (_tween && _tween->IsActive()) _tween->Kill(complete);
    _tween.reset();
}

// Takes 1.7 seconds: 0.4 to grow past full size, 0.5 held there, 0.6 to settle while moving from
// -250 to 0, and 0.2 for the build task to slide out. The old tween is stopped before the start
// values are set, or its end could overwrite them.
void MainQuestViewItem::ResetAndShow() {
    SetActiveLook();
    StopTween(true);
    _root->transform().SetLocalScale(glm::vec3(0.0f));
    _root->SetAnchoredPosition({0.0f, -250.0f});
    _root->gameObject().SetActive(true);
    auto* root = _root;
    auto sequence = Engine::Tween::NewSequence();
    sequence->Append(Engine::TweenShortcuts::Scale(root->transform(), 1.2f, 0.4f)->SetEase(Engine::Ease::OutBack));
    sequence->AppendInterval(0.5f);
    sequence->Append(Engine::TweenShortcuts::Scale(root->transform(), 1.0f, 0.6f)->SetEase(Engine::Ease::OutSine));
    sequence->Join(AnchoredMove(*root, {0.0f, 0.0f}, 0.6f)->SetEase(Engine::Ease::InOutBack));
    if (auto* progression = _progressionView ? _progressionView->gameObject().GetComponent<RectTransform>() : nullptr)
        sequence->Append(AnchoredMove(*progression, {0.0f, ProgressionShownY}, 0.2f)->SetEase(Engine::Ease::InSine));
    sequence->SetLink(gameObject());
    _tween = sequence;
}

// The countdown gets the text too, so both views agree.
void MainQuestViewItem::SetDescription(const std::string& text) {
    if (_description) _description->SetText(text);
    if (_pressing) _pressing->SetDescription(text);
}

// The static empty string gives the returned reference something lasting to refer to when there is
// no label.
const std::string& MainQuestViewItem::DescriptionText() const {
    static const std::string none;
    return _description ? _description->GetText() : none;
}

// A null task leaves the view as it was. Unbind comes first because a refresh of the quest calls
// this again on a view that may already be bound.
void MainQuestViewItem::BindProgressionTask(Gameplay::Stations::ProgressionTask* task) {
    if (!task || !_progressionView) return;
    _progressionView->gameObject().SetActive(true);
    _progressionView->Unbind();
    _progressionView->Bind(*task);
}

// No value means no countdown, so an update can also take a running one away.
void MainQuestViewItem::SetPressing(const std::optional<Gameplay::Quests::QuestTimePressing>& pressing) {
    if (!_pressing) return;
    if (!pressing) {
        _pressing->Hide();
        return;
    }
    _pressing->Show(pressing->StartsIn());
    _pressing->StartTimer(pressing->Time());
}

void MainQuestViewItem::SetIcon(const std::string& sprite) {
    if (_mainIcon) _mainIcon->SetSprite(QuestIcons::Get(sprite));
}

// Falls back to the card's own position when there is no reward point.
glm::vec3 MainQuestViewItem::RewardPoint() const {
    return _rewardPoint ? _rewardPoint->Position() : transform().Position();
}

// The pulse goes to 1.07 and back in 0.2 seconds. A tap during it rewinds the same tween instead
// of putting a second one on the same scale. The event goes out whatever the card's state.
void MainQuestViewItem::OnInfoPressed() {
    if (!_simplePressTween || !_simplePressTween->IsActive()) {
        transform().SetLocalScale(glm::vec3(1.0f));
        _simplePressTween = Engine::TweenShortcuts::Scale(transform(), 1.07f, 0.1f)
                                ->SetEase(Engine::Ease::OutSine)
                                ->SetLoops(2, Engine::LoopType::Yoyo)
                                ->SetLink(gameObject());
    } else {
        _simplePressTween->Goto(0.0f);
    }
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlaySuccessUpgradeSound();
    PressInfoButtonEvent.Invoke(*this);
}

// The state changes at once, even if the animation has to wait, so the container's check does not
// start it twice. The active view stays on because the completed one fades in over it from alpha
// 0.
void MainQuestViewItem::ActiveRewardView() {
    _state = MainQuestViewItemState::Reward;
    if (_activeStateView) _activeStateView->SetActive(true);
    if (_completedStateView) _completedStateView->SetActive(true);
    if (_searchIcon) _searchIcon->SetActive(false);
    if (_completedCanvasGroup) _completedCanvasGroup->Alpha = 0.0f;
    // A card shown already completed first finishes popping in.
    if (_tween && _tween->IsPlaying()) {
        // If the card is reclaimed during the pop-in, the run number has moved on by the time the
        // listener runs, and nothing plays.
        const int run = _rewardRun;
        _tween->AddFinishListener([this, run](bool) {
            if (run == _rewardRun && _state == MainQuestViewItemState::Reward) PlayRewardSequence();
        });
        return;
    }
    PlayRewardSequence();
}

// The fade, the pulse (twice 0.15) and the build task's return start together. The reward event
// follows at 0.3 seconds, then a second's wait, and the hide starts at 1.3. The new run number
// makes callbacks of an earlier sequence stale.
void MainQuestViewItem::PlayRewardSequence() {
    StopTween(true);
    const int run = ++_rewardRun;
    auto sequence = Engine::Tween::NewSequence();
    if (_completedCanvasGroup) sequence->Append(Fade(*_completedCanvasGroup, 1.0f, 0.3f));
    if (_activeStateView)
        sequence->Join(Engine::TweenShortcuts::Scale(_activeStateView->transform(), 1.1f, 0.15f)
                           ->SetEase(Engine::Ease::InSine)
                           ->SetLoops(2, Engine::LoopType::Yoyo));
    if (auto* progression = _progressionView ? _progressionView->gameObject().GetComponent<RectTransform>() : nullptr)
        sequence->Join(AnchoredMove(*progression, {0.0f, 0.0f}, 0.2f)->SetEase(Engine::Ease::InSine));
    // A listener may reclaim the card during this event; the run number then moves on and the hide
    // below does not start.
    sequence->AppendCallback([this, run] {
        if (run == _rewardRun) PressRewardButtonEvent.Invoke(*this);
    });
    sequence->AppendInterval(1.0f);
    sequence->AppendCallback([this, run] {
        if (run == _rewardRun) PlayHide();
    });
    sequence->SetLink(gameObject());
    _tween = sequence;
}

// Called from the last callback of the reward sequence itself, so that sequence is stopped without
// being finished.
void MainQuestViewItem::PlayHide() {
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlaySuccessUpgradeSound();
    StopTween(false);
    const int run = _rewardRun;
    _tween = Engine::TweenShortcuts::Scale(_root->transform(), 0.0f, 0.25f)
                 ->SetEase(Engine::Ease::InBack)
                 ->SetLink(gameObject())
                 ->OnComplete([this, run] {
                     if (run != _rewardRun) return;
                     // The listener may reclaim the card here. The body is switched off afterwards
                     // in either case, and ResetAndShow switches it on again.
                     HideEvent.Invoke(*this);
                     if (_root) _root->gameObject().SetActive(false);
                 });
}

// Can come in the middle of an animation or of the card's own event. The state goes to None so
// that the next Init sets the look again, and the task is let go before the card can serve another
// quest.
void MainQuestViewItem::Reclaim() {
    _state = MainQuestViewItemState::None;
    if (_progressionView) {
        _progressionView->Unbind();
        _progressionView->gameObject().SetActive(false);
    }
    // The callbacks of a running sequence no longer belong to anyone.
    ++_rewardRun;
    StopTween(true);
    // The completion pulse scales this view, so it is set back for the card's next use.
    if (_activeStateView) _activeStateView->transform().SetLocalScale(glm::vec3(1.0f));
    if (_pressing) _pressing->Hide();
    // Without a pool the card just switches itself off.
    if (_pool)
        _pool->Reclaim(*this);
    else
        gameObject().SetActive(false);
}

}  // namespace Game::Runtime::UI
