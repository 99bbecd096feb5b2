/*
 * Builds the side-quest menu in code and keeps it in step with a SideQuestRunner. Build creates
 * the widgets, sets the pointers and ends with Created; InjectDependencies then needs those
 * pointers to subscribe to the buttons, and Bind attaches the runner. Each state event reaches
 * OnChangeState, which updates the HUD button and, while the view is open, passes on to
 * OnUpdateView to pick one of three panels. ShowPanel and HidePanel flip _isOpened, which decides
 * whether state events redraw the panels, and tell the runner whether the player is watching.
 */
#include "quests/ui/sidequests/SideQuestViewController.h"

#include "economy/boosters/BoosterManager.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "quests/side/SideQuestRunner.h"
#include "shared/input/InputHandler.h"
#include "shared/texts/SumExtensions.h"
#include "train/stats/TrainStatsModifierSystem.h"
#include "train/upgrades/UpgradeManager.h"
#include "ui/buttons/ButtonBuilder.h"
#include "quests/ui/sidequests/ISideQuestOpenButton.h"
#include "ui/buttons/UIButton.h"
#include "ui/windows/HudEventMediator.h"
#include "ui/look/UiLook.h"
#include "quests/ui/sidequests/SideQuestPanels.h"
#include "world/audio/AudioManager.h"

#include <cmath>

namespace Game::Runtime::UI {

namespace {

using Engine::Ui::RectTransform;
using Gameplay::Quests::Side::SideQuestState;
constexpr glm::vec4 Ink{0.27f, 0.2f, 0.14f, 1.0f};
constexpr glm::vec2 PanelSize{860.0f, 760.0f};

// The default anchor is the top centre of the parent, so callers place labels downward with
// negative y values.
Engine::Ui::Text& Label(RectTransform& parent, std::string name, std::string_view look, glm::vec2 size, glm::vec2 at,
                        glm::vec2 anchor = {0.5f, 1.0f}) {
    auto& text = UiLook::AddLabel(parent, std::move(name), "", look, size, at, anchor);
    text.Color = Ink;
    // The look's own size is the upper limit, so long text can shrink to fit its box while short
    // text does not grow past the look.
    text.Settings.AutoSize = true;
    text.Settings.MaxSize = UiLook::Look(look).Size;
    return text;
}

// Title, portrait, text and reward of an order, as both order panels show them.
SideQuestCard BuildCard(RectTransform& panel, std::vector<RectTransform*>& showElements) {
    SideQuestCard card;
    card._root = &panel.gameObject();
    card._title = &Label(panel, "Title", UiLook::TextWindowTitle, {700.0f, 90.0f}, {0.0f, -20.0f});
    auto& portrait = UiLook::Rect("Character", panel, {0.0f, 1.0f}, {150.0f, 150.0f}, {40.0f, -130.0f});
    card._characterIcon = &UiLook::AddIcon(portrait, UiLook::Badge);
    // Without this the portrait would catch taps meant for what lies behind it.
    card._characterIcon->RaycastTarget = false;
    auto& initial = UiLook::AddLabel(portrait, "Initial", "", UiLook::TextWindowTitle, {150.0f, 150.0f});
    initial.Color = glm::vec4(1.0f);
    card._description = &Label(panel, "Description", UiLook::TextWindowBody, {560.0f, 220.0f}, {100.0f, -120.0f});
    auto& reward = UiLook::Rect("Reward", panel, {0.5f, 1.0f}, {420.0f, 100.0f}, {0.0f, -370.0f});
    UiLook::AddPanel(reward, UiLook::PanelInset, {1.0f, 0.95f, 0.8f, 1.0f}).RaycastTarget = false;
    card._rewardCoins = &UiLook::AddLabel(reward, "Coins", "", UiLook::TextWindowTitle, {400.0f, 90.0f});
    card._rewardCoins->Color = Ink;
    // Sets the pop-in order: title at 0 s, portrait at 0.05 s, reward at 0.10 s. The description
    // is left out, so it comes in with the fade of the whole view.
    showElements = {card._title->gameObject().GetComponent<RectTransform>(), &portrait, &reward};
    return card;
}

// Anchored to the bottom centre, so a positive y lifts the button into the panel. Build puts the
// pair at x 190 and -190: 380 apart and 330 wide each, which leaves a gap of 50.
UIButton& Button(RectTransform& parent, std::string name, UIButton::ButtonStyle style, std::string text, glm::vec2 at) {
    ButtonSpec spec;
    spec.Style = style;
    spec.Size = {330.0f, 120.0f};
    spec.Anchor = {0.5f, 0.0f};
    spec.Position = at;
    spec.Text = std::move(text);
    return ButtonBuilder::Create(parent, std::move(name), spec);
}

}  // namespace

SideQuestViewController& SideQuestViewController::Build(RectTransform& parent, ISideQuestOpenButton& openButton) {
    auto& root = UiLook::Fill("SideQuestView", parent);
    auto& view = root.gameObject().AddComponent<SideQuestViewController>();
    // One group on the root lets ShowPanel fade the background and the panel with a single alpha.
    view._canvasGroup = &root.gameObject().AddComponent<Engine::Ui::CanvasGroup>();
    // The whole screen behind the panel closes the view on a tap.
    ButtonSpec bg;
    bg.Style = UIButton::ButtonStyle::Simple;
    // The size can be zero because the Stretch call below makes the button fill the root.
    bg.Size = {0.0f, 0.0f};
    auto& bgButton = ButtonBuilder::Create(root, "CloseBg", bg);
    bgButton.gameObject().GetComponent<RectTransform>()->Stretch();
    // An Image already on the button is reused for the dimming instead of adding a second one.
    auto& dim = bgButton.gameObject().GetOrAddComponent<Engine::Ui::Image>();
    dim.Color = {0.03f, 0.05f, 0.1f, 0.45f};
    view._closeBgButton = &bgButton;

    auto& content = UiLook::Rect("Content", root, {0.5f, 0.5f}, PanelSize, {0.0f, 0.0f});
    UiLook::AddPanel(content, UiLook::PanelWindow);
    view._content = &content;
    ButtonSpec close;
    close.Style = UIButton::ButtonStyle::Red;
    close.Size = {100.0f, 100.0f};
    close.Anchor = {1.0f, 1.0f};
    close.Position = {-16.0f, -16.0f};
    close.Icon = "ui/icon_close";
    close.IconSize = 56.0f;
    view._closePanelButton = &ButtonBuilder::Create(content, "CloseButton", close);
    // Just the window pops in; the dimmed background is not in the list and simply fades with the
    // canvas group.
    view._showElements = {&content};

    auto& offerPanel = UiLook::Fill("AcceptancePanel", content, 30.0f);
    auto& acceptance = offerPanel.gameObject().AddComponent<SideQuestAcceptancePanel>();
    // The content gets a child object of its own, which becomes the card's _root. The outer object
    // carries the component and is kept active by Created.
    auto& offer = UiLook::Fill("Root", offerPanel);
    acceptance._card = BuildCard(offer, acceptance.ShowElements);
    acceptance._acceptButton = &Button(offer, "AcceptButton", UIButton::ButtonStyle::Green, "Accept", {190.0f, 20.0f});
    acceptance._rejectButton = &Button(offer, "RejectButton", UIButton::ButtonStyle::Gray, "Reject", {-190.0f, 20.0f});
    view._acceptancePanel = &acceptance;

    auto& runningPanel = UiLook::Fill("ExecutePanel", content, 30.0f);
    auto& execute = runningPanel.gameObject().AddComponent<SideQuestExecutePanel>();
    auto& running = UiLook::Fill("Root", runningPanel);
    execute._card = BuildCard(running, execute.ShowElements);
    view._executePanel = &execute;

    auto& waitingPanel = UiLook::Fill("PreparePanel", content, 30.0f);
    auto& prepare = waitingPanel.gameObject().AddComponent<SideQuestPreparePanel>();
    auto& waiting = UiLook::Fill("Root", waitingPanel);
    prepare._root = &waiting.gameObject();
    auto& caption = Label(waiting, "Caption", UiLook::TextWindowTitle, {700.0f, 100.0f}, {0.0f, -140.0f});
    caption.SetText("Next order in");
    prepare._description = &Label(waiting, "Time", UiLook::TextWindowTitle, {500.0f, 120.0f}, {0.0f, -280.0f});
    prepare.ShowElements = {caption.gameObject().GetComponent<RectTransform>(),
                            prepare._description->gameObject().GetComponent<RectTransform>()};
    view._preparePanel = &prepare;

    // The reward beside the HUD button while an order is offered.
    auto& buttonRect = *openButton.Button().gameObject().GetComponent<RectTransform>();
    // The parent is the HUD button, not the view's root, so the reward stays visible while the
    // view is inactive. As a child of the scaled button it also pulses along with it.
    auto& reward = UiLook::Rect("SideQuestReward", buttonRect, {1.0f, 0.5f}, {0.0f, 0.5f}, {200.0f, 60.0f}, {10.0f, 0.0f});
    UiLook::AddPanel(reward, UiLook::PanelDark).RaycastTarget = false;
    view._rewardText = &UiLook::AddLabel(reward, "Text", "", UiLook::TextHudLabel, {190.0f, 56.0f});
    view._rewardContainer = &reward.gameObject();
    view._openButtonContainer = &openButton.Button().transform();
    view._openPanelButton = &openButton;
    // Has to come last: Created skips null pointers, so a panel assigned after it would keep its
    // content showing.
    view.Created();
    return view;
}

void SideQuestViewController::Created() {
    gameObject().SetActive(false);
    // The panels have three different types, so each is cast to the common base to give the list
    // one element type.
    for (Engine::Component* panel : {static_cast<Engine::Component*>(_acceptancePanel), static_cast<Engine::Component*>(_executePanel),
                                     static_cast<Engine::Component*>(_preparePanel)})
        if (panel) panel->gameObject().SetActive(true);
    if (_rewardContainer) _rewardContainer->SetActive(false);
    // Each panel's content stays hidden until the runner's state picks it.
    if (_acceptancePanel) _acceptancePanel->Hide();
    if (_executePanel) _executePanel->Hide();
    if (_preparePanel) _preparePanel->Hide();
}

// Each service is optional: TryResolve may yield null, and the uses below test for it. Without a
// modifier system, for example, the plain reward is shown.
void SideQuestViewController::InjectDependencies(Engine::Di::Container& container) {
    _hudMenuEventReceiver = container.TryResolve<HudEventMediator>();
    _inputHandler = container.TryResolve<Inputs::InputHandler>();
    _boosterManager = container.TryResolve<Services::Economy::BoosterManager>();
    _modifierSystem = container.TryResolve<Systems::Train::TrainStatsModifierSystem>();
    auto* upgrades = container.TryResolve<Gameplay::UpgradeSystem::UpgradeManager>();
    // Clearing first keeps a second injection from subscribing twice, which would run ShowPanel
    // twice for one press.
    _subscriptions.Clear();
    if (_openPanelButton) _subscriptions += _openPanelButton->Button().PressButtonEvent.Subscribe([this] { ShowPanel(); });
    if (_closePanelButton) _subscriptions += _closePanelButton->PressButtonEvent.Subscribe([this] { HidePanel(); });
    if (_closeBgButton) _subscriptions += _closeBgButton->PressButtonEvent.Subscribe([this] { HidePanel(); });
    // HidePanel has no check of its own, so _isOpened is tested here. Otherwise a click in the
    // world with the view closed would play the closing sound and report to the runner again.
    if (_inputHandler)
        _subscriptions += _inputHandler->OnClick.Subscribe([this](const glm::vec3&) {
            if (_isOpened) HidePanel();
        });
    // The displayed reward depends on income, so an income upgrade or a change of the all-income
    // booster has to recompute it while an offer is up.
    if (upgrades)
        _subscriptions += upgrades->OnUpdateStatsEvent.Subscribe([this](Data::UpgradeStatsType type) {
            if (type == Data::UpgradeStatsType::Income) RefreshReward();
        });
    if (_boosterManager)
        _subscriptions += _boosterManager->ChangeBoosterCollection.Subscribe([this](Data::BoosterType type) {
            if (type == Data::BoosterType::AllIncomeMultiplier) RefreshReward();
        });
}

// The callbacks capture this, so they must be released before the component is gone. The tweens
// are killed for the same reason: they act on objects of this view and on the HUD button.
void SideQuestViewController::OnDestroy() {
    _subscriptions.Clear();
    _modelSubscription = {};
    if (_buttonLoopTween) _buttonLoopTween->Kill();
    if (_showHideTween) _showHideTween->Kill();
}

// The runner is held as a plain pointer and has to outlive its use here. Assigning the
// subscription replaces that of an earlier runner. The current state is not read here: the HUD
// button follows from the next StateUpdateEvent, while ShowPanel reads the state itself.
void SideQuestViewController::Bind(Gameplay::Quests::Side::SideQuestRunner& model) {
    _model = &model;
    _modelSubscription = model.StateUpdateEvent.Subscribe([this](auto&) { OnChangeState(); });
}

// With the default rounding mode 2.5 gives "2s", 3.5 gives "4s" and 0.4 gives "0s"; zero and
// negative times give an empty string.
std::string SideQuestViewController::GetTimerText(float timeToNextQuest) {
    if (timeToNextQuest <= 0.0f) return {};
    return std::to_string(static_cast<int64_t>(std::nearbyint(timeToNextQuest))) + "s";
}

// Does nothing outside Ready, so the upgrade and booster events may call it at any time. The HUD
// label gets the reward after the income modifiers, but the acceptance panel is handed the plain
// value, so the two calls must not be swapped or merged.
void SideQuestViewController::RefreshReward() {
    if (!_model || _model->State() != SideQuestState::Ready) return;
    const int32_t reward = _model->Reward();
    const int32_t shown = _modifierSystem ? _modifierSystem->GetModifiedAllIncome(reward) : reward;
    if (_rewardText) _rewardText->SetText(Util::Extensions::SumExtensions::GetPriceCoins(shown));
    if (_acceptancePanel) _acceptancePanel->SetMainReward(reward);
}

void SideQuestViewController::OnChangeState() {
    if (!_model) return;
    const auto state = _model->State();
    if (_openPanelButton) {
        _openPanelButton->SetActiveAlert(state == SideQuestState::Ready);
        // Cleared first so that a countdown from PrepareNext does not linger in the other states.
        _openPanelButton->SetTimerText("");
        if (state == SideQuestState::PrepareNext) _openPanelButton->SetTimerText(GetTimerText(_model->TimeToNextQuest()));
    }
    if (state == SideQuestState::Ready) {
        RefreshReward();
        if (_rewardContainer) _rewardContainer->SetActive(true);
    } else if (_rewardContainer) {
        _rewardContainer->SetActive(false);
    }
    if (state == SideQuestState::Ready) {
        // The state event may come again while the offer stands; the test on _buttonLoopTween
        // keeps the running pulse from being started a second time.
        if (!_buttonLoopTween && _openButtonContainer) {
            // Starting from exactly 1 makes the pulse swing between 1.0 and 1.1, half a second
            // each way, without end.
            _openButtonContainer->SetLocalScale(glm::vec3(1.0f));
            _buttonLoopTween = Engine::TweenShortcuts::Scale(*_openButtonContainer, 1.1f, 0.5f)->SetLoops(-1, Engine::LoopType::Yoyo);
            _buttonLoopTween->SetLink(*this);
        }
    } else {
        // Killing the tween stops it at whatever scale it has reached, so the scale is set back to
        // 1 below. The pointer is reset because the Ready branch starts a pulse only when it is
        // null.
        if (_buttonLoopTween) _buttonLoopTween->Kill();
        _buttonLoopTween.reset();
        if (_openButtonContainer) _openButtonContainer->SetLocalScale(glm::vec3(1.0f));
    }
    if (_isOpened) OnUpdateView();
}

// Hides all three panels before showing one, so no panel of the previous state stays behind. With
// no runner, or in state None, the window stays empty.
void SideQuestViewController::OnUpdateView() {
    if (_acceptancePanel) _acceptancePanel->Hide();
    if (_executePanel) _executePanel->Hide();
    if (_preparePanel) _preparePanel->Hide();
    // OnChangeState may just have written the countdown on the HUD button. While the view is open
    // that text is removed again, and the prepare panel shows the time instead.
    if (_openPanelButton) _openPanelButton->SetTimerText("");
    if (!_model) return;
    switch (_model->State()) {
        case SideQuestState::Ready:
            if (_acceptancePanel && _model->CurrentData())
                _acceptancePanel->Show(*_model->CurrentData(), _model->Reward(), [this] {
                    // The runner gets the answer first; HidePanel then closes the view and reports
                    // that the player has stopped watching.
                    if (_model) _model->OnAccept();
                    HidePanel();
                }, [this] {
                    if (_model) _model->OnReject();
                    HidePanel();
                });
            break;
        case SideQuestState::Executed:
            // Without order data there is nothing to fill the card with, so the panel stays
            // hidden.
            if (_executePanel && _model->CurrentData()) _executePanel->Show(*_model->CurrentData(), _model->Reward());
            break;
        case SideQuestState::PrepareNext:
            if (_preparePanel) {
                _preparePanel->Show();
                _preparePanel->UpdateTime(GetTimerText(_model->TimeToNextQuest()));
            }
            break;
        case SideQuestState::None:
            break;
    }
}

// Adds a staggered pop-in to the sequence: each element grows from 0.3 to full size in 0.2 s,
// starting 0.05 s after the previous one. Three elements start at 0, 0.05 and 0.10 s, and the last
// is done at 0.30 s. Null entries take no time slot. Each call counts from 0 again, so the window
// and the elements of its panel animate together.
void SideQuestViewController::AddPopIn(Engine::Sequence& sequence, const std::vector<RectTransform*>& elements) {
    float at = 0.0f;
    for (auto* element : elements) {
        if (!element) continue;
        auto& object = element->gameObject();
        // Kept inactive until its own tween starts, or the later elements would sit there at 0.3
        // scale waiting their turn.
        object.SetActive(false);
        element->transform().SetLocalScale(glm::vec3(0.3f));
        auto tween = Engine::TweenShortcuts::Scale(element->transform(), 1.0f, 0.2f)->SetEase(Engine::Ease::OutBack);
        // The callback runs later, when the object may already be destroyed; the handle then
        // yields null and the callback does nothing.
        Engine::Handle<Engine::GameObject> handle(&object);
        tween->OnStart([handle] {
            if (auto* o = handle.Get()) o->SetActive(true);
        });
        sequence.Insert(at, tween);
        at += 0.05f;
    }
}

void SideQuestViewController::ShowPanel() {
    if (_hudMenuEventReceiver) _hudMenuEventReceiver->OpenMenu(this);
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayOpenWindowSound();
    _isOpened = true;
    // A sequence still running from an earlier opening would go on changing the same alpha and
    // scales as the new one.
    if (_showHideTween) _showHideTween->Kill();
    gameObject().SetActive(true);
    if (_canvasGroup) _canvasGroup->Alpha = 0.0f;
    auto sequence = Engine::Tween::NewSequence();
    if (_canvasGroup) sequence->Insert(0.0f, Engine::Ui::UiTweens::Fade(*_canvasGroup, 1.0f, 0.2f));
    AddPopIn(*sequence, _showElements);
    if (_model) {
        // Must come before the pop-in, which animates elements inside the panel that this call
        // shows.
        OnUpdateView();
        // _isOpened is already true, so a state event raised by this call would redraw the panels.
        // The state that picks the pop-in is read afterwards and matches what is on screen.
        _model->SetUserObserveQuestState(true);
        const auto state = _model->State();
        if (state == SideQuestState::Executed && _executePanel) AddPopIn(*sequence, _executePanel->ShowElements);
        else if (state == SideQuestState::Ready && _acceptancePanel) AddPopIn(*sequence, _acceptancePanel->ShowElements);
        else if (_preparePanel) AddPopIn(*sequence, _preparePanel->ShowElements);
    }
    sequence->SetLink(*this);
    _showHideTween = sequence;
}

// Closes at once, without an animation. The close button, the background, a world click and both
// answers to an offer end here. The running sequence is killed first, so that it does not go on
// animating a view that is being switched off.
void SideQuestViewController::HidePanel() {
    if (_showHideTween) _showHideTween->Kill();
    if (_hudMenuEventReceiver) _hudMenuEventReceiver->HideMenu(this, 0.0f);
    if (auto* audio = Gameplay::Audio::AudioManager::Instance) audio->PlayCloseWindowSound();
    _isOpened = false;
    gameObject().SetActive(false);
    if (_model) _model->SetUserObserveQuestState(false);
}

}  // namespace Game::Runtime::UI
