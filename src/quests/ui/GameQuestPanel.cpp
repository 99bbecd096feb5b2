/*
 * Builds the quest area of the screen and keeps its status block in step with one bound order.
 * Build creates the parts and leaves them hidden; BindWithQuestInteractor then subscribes to the
 * order's events, which type the message, set the second line and drive the countdown. A reset
 * from the order, or binding another, goes through Unbind, which drops the subscriptions and
 * blanks the block. Update runs apart from the events and only moves the block clear of an open
 * build task.
 */
#include "quests/ui/GameQuestPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quests/world/BaseQuestWorldInteractor.h"
#include "ui/elements/UIProgressBarWithPercentage.h"
#include "quests/ui/MainQuestScreenViewContainer.h"
#include "quests/ui/MainQuestViewItem.h"
#include "stations/ui/ProgressionView.h"
#include "quests/ui/QuestRouletteView.h"
#include "ui/look/UiLook.h"
#include "ui/util/TextPrinter.h"

namespace Game::Runtime::UI {

using Gameplay::Quests::BaseQuestWorldInteractor;

namespace {
// The order's status hangs under the card row, in the band between the counters on the right and
// the offer buttons lower down; a card's build task peeks out into that band, and then the status
// steps down under it.
constexpr glm::vec2 StatusSize{700.0f, 152.0f};
// Offsets run downward from the panel's top edge. The block is 152 tall, so it covers -236 to -388
// normally and -330 to -482 under a task.
constexpr float StatusTop = -236.0f;
constexpr float StatusTopUnderTask = -330.0f;
constexpr glm::vec2 TimerSize{520.0f, 50.0f};
}  // namespace

struct GameQuestPanel::Printer {
    Gameplay::UI::Util::TextPrinter Typewriter;
};

// The constructor and destructor are defined here because the unique_ptr needs the full Printer
// type to create and delete it, and the header only declares that type.
GameQuestPanel::GameQuestPanel() : _printer(std::make_unique<Printer>()) {}
GameQuestPanel::~GameQuestPanel() = default;

GameQuestPanel& GameQuestPanel::Build(Engine::Ui::RectTransform& parent, Engine::Ui::RectTransform& eventQuestLayer) {
    auto& rect = UiLook::Rect("GameQuestPanel", parent, {0.5f, 1.0f}, {0.5f, 1.0f}, {1080.0f, 420.0f}, {0.0f, -250.0f});
    // The constructor makes nothing but the printer, so a panel added without Build has null
    // parts; that is why the methods test their pointers before use.
    auto& panel = rect.gameObject().AddComponent<GameQuestPanel>();
    auto& cards = MainQuestScreenViewContainer::Build(rect);
    // Moves the row from where its own Build put it. The result of GetComponent is used unchecked,
    // so the cards' object must carry a RectTransform.
    cards.gameObject().GetComponent<Engine::Ui::RectTransform>()->SetAnchoredPosition({0.0f, 120.0f});
    panel._mainQuestViewController = &cards;
    panel.BuildStatus(rect);
    // The incident's picture above the bar, both low on the screen, clear of the train.
    panel._cutsceneProgressViewRoot =
        &UiLook::Rect("CutsceneProgressViewRoot", eventQuestLayer, {0.5f, 0.0f}, {600.0f, 420.0f}, {0.0f, 620.0f}).transform();
    auto& rouletteSlot = UiLook::Rect("RouletteSlot", eventQuestLayer, {0.5f, 0.0f}, {900.0f, 200.0f}, {0.0f, 300.0f});
    panel._roulet = &QuestRouletteView::Build(rouletteSlot);
    // These calls act on the parts stored above, so they come last; before that they would find
    // null pointers and hide nothing.
    panel.ClearStatus();
    panel.HideRoulet();
    panel.ShowTimer(false);
    return panel;
}

// A dark pill with the order's message over its second line, and the countdown bar under the pill.
void GameQuestPanel::BuildStatus(Engine::Ui::RectTransform& panel) {
    auto& status = UiLook::Rect("QuestStatus", panel, {0.5f, 1.0f}, {0.5f, 1.0f}, StatusSize, {0.0f, StatusTop});
    _status = &status;
    auto& box = UiLook::Rect("MsgContainer", status, {0.5f, 1.0f}, {0.5f, 1.0f}, {StatusSize.x, 96.0f}, {0.0f, 0.0f});
    UiLook::AddPanel(box, UiLook::PanelDark).RaycastTarget = false;
    _msgContainer = &box.gameObject();
    auto& lines = UiLook::Rect("Lines", box, {0.5f, 0.5f}, {StatusSize.x - 40.0f, 80.0f}, {0.0f, 0.0f});
    _statusMainText = &UiLook::AddLabel(lines, "StatusMainText", "", UiLook::TextHudLabel, {StatusSize.x - 40.0f, 46.0f},
                                        {0.0f, -2.0f}, {0.5f, 1.0f});
    // With wrapping off and automatic sizing on, a long message shrinks to stay on one line; the
    // size set below is its upper limit.
    _statusMainText->Settings.Bold = true;
    _statusMainText->Settings.Wrap = false;
    _statusMainText->Settings.AutoSize = true;
    _statusMainText->Settings.MaxSize = 36.0f;
    // The pivot sits on the top edge like the anchor, so the vertical offset OnStateUpdate sets
    // later is the gap above the text.
    if (auto* r = _statusMainText->gameObject().GetComponent<Engine::Ui::RectTransform>()) r->SetPivot({0.5f, 1.0f});
    _statusSecondText = &UiLook::AddLabel(lines, "StatusSecondText", "", UiLook::TextHudLabel, {StatusSize.x - 40.0f, 32.0f},
                                          {0.0f, 0.0f}, {0.5f, 0.0f});
    _statusSecondText->Settings.Wrap = false;
    _statusSecondText->Settings.AutoSize = true;
    _statusSecondText->Settings.MaxSize = 28.0f;
    _statusSecondText->Color = {1.0f, 0.86f, 0.35f, 1.0f};
    if (auto* r = _statusSecondText->gameObject().GetComponent<Engine::Ui::RectTransform>()) r->SetPivot({0.5f, 0.0f});

    // The timer hangs beside the pill under the status block, not inside it, so hiding the message
    // does not hide the bar. Of the 152 units of height the pill takes 96 at the top and the bar
    // 50 at the bottom, which leaves 6 between them.
    auto& timer = UiLook::Rect("QuestTimer", status, {0.5f, 0.0f}, {0.5f, 0.0f}, TimerSize, {0.0f, 0.0f});
    auto& track = UiLook::Rect("Bar", timer, {0.5f, 0.5f}, TimerSize);
    UiLook::AddPanel(track, UiLook::PanelDark, {0.1f, 0.12f, 0.18f, 0.92f}).RaycastTarget = false;
    auto& fillRect = UiLook::Fill("Fill", track, 6.0f);
    auto& fill = fillRect.gameObject().AddComponent<Engine::Ui::Image>();
    fill.Color = {0.98f, 0.62f, 0.2f, 1.0f};
    fill.RaycastTarget = false;
    auto& value = UiLook::AddLabel(track, "Time", "", UiLook::TextWidget, {TimerSize.x - 24.0f, TimerSize.y - 6.0f});
    value.Settings.AutoSize = true;
    value.Settings.MaxSize = 34.0f;
    // The component goes on the track, one level below QuestTimer; ShowTimer relies on that
    // nesting when it switches the parent too.
    _questTimerProgressBar = &track.gameObject().AddComponent<UIProgressBarWithPercentage>();
    _questTimerProgressBar->SetParts(fill, &value);
}

void GameQuestPanel::BindMainQuestData(Gameplay::Quests::MainQuestRunner& runner) {
    if (_mainQuestViewController) _mainQuestViewController->BindModelWithView(runner);
}

// Letting go of the old order first keeps two orders from writing to the same lines. Nothing is
// read from the new order here, so the block stays hidden until one of its events arrives.
void GameQuestPanel::BindWithQuestInteractor(BaseQuestWorldInteractor& interactor) {
    Unbind();
    _questInteractor = &interactor;
    // The handlers capture this panel, so the bag must be cleared before the panel goes; OnDestroy
    // does that.
    _interactorSubscriptions += interactor.StateUpdateEvent.Subscribe([this](BaseQuestWorldInteractor& i) { OnStateUpdate(i); });
    _interactorSubscriptions += interactor.ResetInteractorEvent.Subscribe([this](BaseQuestWorldInteractor&) { Unbind(); });
    _interactorSubscriptions += interactor.OnTimerUpdateEvent.Subscribe([this](BaseQuestWorldInteractor& i) { OnTimerUpdate(i); });
    _interactorSubscriptions += interactor.OnTimerStopEvent.Subscribe([this](BaseQuestWorldInteractor&) { ShowTimer(false); });
}

const BaseQuestWorldInteractor* GameQuestPanel::BoundInteractor() const { return _questInteractor.Get(); }

// An order that lets go of the HUD takes its countdown with it too: an aborted order raises no
// timer stop of its own, and its last time would stand frozen on the screen.
void GameQuestPanel::Unbind() {
    _interactorSubscriptions.Clear();
    _questInteractor.Reset();
    ClearStatus();
    ShowTimer(false);
}

// The typewriter stops first so that it cannot go on working on a line that has just been emptied.
// Emptying the text also matters for the next order: OnStateUpdate compares against it, so even
// the same message is typed afresh.
void GameQuestPanel::ClearStatus() {
    if (_printer) _printer->Typewriter.Stop();
    if (_statusMainText) {
        _statusMainText->SetText("");
        // Resets the count along with the text, so typing cut off midway leaves no partial count
        // for the next message.
        _statusMainText->MaxVisibleCharacters = -1;
    }
    if (_statusSecondText) {
        _statusSecondText->SetText("");
        _statusSecondText->gameObject().SetActive(false);
    }
    if (_msgContainer) _msgContainer->SetActive(false);
}

void GameQuestPanel::OnStateUpdate(BaseQuestWorldInteractor& interactor) {
    if (_msgContainer) _msgContainer->SetActive(true);
    // The same message again neither clears nor retypes the line.
    if (_statusMainText && _printer && interactor.MsgMain != _statusMainText->GetText()) {
        // Both messages share one typewriter, so the running print is finished before the next
        // begins. The new print is not awaited, and the rest of this method runs without waiting
        // for its end.
        _printer->Typewriter.Completed();
        _printer->Typewriter.StartPrintAsync(*_statusMainText, interactor.MsgMain, _printDescriptionSymbolDelay).Forget();
    }
    if (_statusSecondText) {
        // The line area is 80 tall and the main text 46. Alone, it sits at -17, half of the 34
        // left over. With a second line it sits at -2 and ends 48 down, exactly where the 32-tall
        // second line begins.
        const bool second = !interactor.MsgSecond.empty();
        _statusSecondText->SetText(interactor.MsgSecond);
        _statusSecondText->gameObject().SetActive(second);
        // A lone message stands in the middle of the pill.
        if (auto* r = _statusMainText ? _statusMainText->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr)
            r->SetAnchoredPosition({0.0f, second ? -2.0f : -17.0f});
    }
    // A state without timer text hides the bar, but one with text does not show it; that is left
    // to OnTimerUpdate.
    if (interactor.TimerText.empty()) ShowTimer(false);
}

// Each tick shows the bar again, so a countdown that resumes after a stop needs no separate call.
void GameQuestPanel::OnTimerUpdate(BaseQuestWorldInteractor& interactor) {
    ShowTimer(true);
    if (!_questTimerProgressBar) return;
    _questTimerProgressBar->SetText(interactor.TimerText);
    _questTimerProgressBar->SetProgress(interactor.TimerProgress);
}

// The track and its QuestTimer parent are switched together, because the bar is visible only while
// both are active.
void GameQuestPanel::ShowTimer(bool shown) {
    if (!_questTimerProgressBar) return;
    _questTimerProgressBar->gameObject().SetActive(shown);
    if (auto* parent = _questTimerProgressBar->transform().Parent()) parent->gameObject().SetActive(shown);
}

// This and the two queries below also look at the ancestors, so they turn false when the whole
// screen is hidden, even if the part itself is still switched on.
bool GameQuestPanel::IsStatusShown() const { return _msgContainer && _msgContainer->ActiveInHierarchy(); }

bool GameQuestPanel::IsSecondLineShown() const {
    return _statusSecondText && _statusSecondText->gameObject().ActiveInHierarchy();
}

bool GameQuestPanel::IsTimerShown() const {
    return _questTimerProgressBar && _questTimerProgressBar->gameObject().ActiveInHierarchy();
}

// The cards are polled while a message is shown; one card with an open build task is enough to
// lower the block. A countdown without a message does not move it.
void GameQuestPanel::Update() {
    if (!_status || !IsStatusShown()) return;
    bool underTask = false;
    if (_mainQuestViewController)
        for (auto* card : _mainQuestViewController->ViewItems())
            if (card && card->Progression() && card->Progression()->gameObject().ActiveInHierarchy()) underTask = true;
    const float top = underTask ? StatusTopUnderTask : StatusTop;
    // Exact comparison works because the height is set from the same two constants. When a task
    // opens, the block moves from -236 to -330 once, and later frames write nothing.
    if (_status->AnchoredPosition().y != top) _status->SetAnchoredPosition({0.0f, top});
}

// Releases the typewriter and the subscriptions directly instead of through Unbind, so no label or
// child object is touched during destruction.
void GameQuestPanel::OnDestroy() {
    if (_printer) _printer->Typewriter.Dispose();
    _interactorSubscriptions.Clear();
    _questInteractor.Reset();
}

void GameQuestPanel::ShowRoulet(float value, float rangeMin, float rangeMax) {
    if (!_roulet) return;
    _roulet->Show();
    _roulet->SetProgress(value, rangeMin, rangeMax);
}

void GameQuestPanel::HideRoulet() {
    if (_roulet) _roulet->Hide();
}

bool GameQuestPanel::IsRouletteShown() const { return _roulet && _roulet->IsShown(); }

// The shown test comes first because it also rules out a null roulette before the pointer is used.
bool GameQuestPanel::IsRouletteOnHit() const { return IsRouletteShown() && _roulet->IsSuccessShown(); }

}  // namespace Game::Runtime::UI
