/*
 * Shows one button per open way and hands the picked one back to an awaiting caller.
 * GetSelectedPathAsync opens the choice by clearing _isSelected, then waits until a click, a
 * switch to idle, HideIfShowing or a cancellation ends it. The first three only need to raise that
 * flag; the coroutine does the clean-up and returns _selectedPath. While no choice is open the
 * flag stays true, which makes mode changes harmless.
 */
#include "hud/path/SelectPathViewPanel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "train/mode/IGameModeSwitcher.h"
#include "hud/path/SelectPathButton.h"
#include "ui/look/UiLook.h"

namespace Game::Runtime::UI {

using Engine::Ui::RectTransform;

namespace {
// The buttons are 300 wide, so this step leaves a gap of 30 between neighbours.
constexpr float kButtonStep = 330.0f;
}  // namespace

SelectPathViewPanel& SelectPathViewPanel::Build(RectTransform& parent) {
    // The panel stands over the lower third, below the train and clear of the button bar.
    auto& root = UiLook::Rect("SelectPathViewPanel", parent, {0.5f, 0.0f}, {1000.0f, 320.0f}, {0.0f, 180.0f});
    auto& view = UiLook::Fill("ViewPanel", root);
    auto& content = UiLook::Fill("ContentButtons", view);
    auto& panel = root.gameObject().AddComponent<SelectPathViewPanel>();
    panel._viewPanel = &view.gameObject();
    panel._contentButtonsSelectPathView = &content;
    view.gameObject().SetActive(false);
    return panel;
}

void SelectPathViewPanel::Construct(Gameplay::GameMode::IGameModeSwitcher& gameModeSwitcher) {
    _modeSubscription = gameModeSwitcher.OnModeChanged.Subscribe([this](Gameplay::GameMode::GameMode mode) { OnModeChanged(mode); });
}

void SelectPathViewPanel::Awake() {
    if (_viewPanel) _viewPanel->SetActive(false);
}

void SelectPathViewPanel::OnDestroy() {
    _modeSubscription = {};
    _buttonSubscriptions.Clear();
}

bool SelectPathViewPanel::IsShowing() const { return _viewPanel && _viewPanel->ActiveInHierarchy(); }

// The middle of the panel, where its buttons sit (the rect's pivot is its bottom edge).
glm::vec3 SelectPathViewPanel::UIPosition() const {
    if (auto* rect = gameObject().GetComponent<RectTransform>()) {
        const auto corners = rect->WorldCorners();
        return (corners[0] + corners[2]) * 0.5f;
    }
    return transform().Position();
}

Engine::Task<SelectPathViewPanel::PathViewData> SelectPathViewPanel::GetSelectedPathAsync(
    std::vector<PathViewData> data, PathViewChangeCallback* callback, Engine::CancellationToken token) {
    // Cleared before the wait begins, or the flag left true by the last choice would end this one
    // at once.
    _isSelected = false;
    ShowPanel();
    GenerateDetailButtons(data);
    Engine::Subscription change;
    if (callback) change = callback->OnChange.Subscribe([this](const std::vector<PathViewData>& next) { UpdateDetailButtons(next); });
    // The panel can be destroyed during the wait, so members are reached through this handle until
    // it is known to be alive.
    Engine::Handle<SelectPathViewPanel> self(this);
    // Either the caller's token or the end of the panel's own life cancels the wait.
    auto linked = Engine::CancellationTokenSource::CreateLinked({token, Engine::Async::LifetimeToken(*this)});
    std::function<bool()> picked = [self] { return !self || self->_isSelected; };
    const bool cancelled = co_await Engine::Async::SuppressCancellation(Engine::Async::WaitUntil(std::move(picked), linked.Token()));
    // A cancelled choice closes like a finished one if the panel still exists, but the caller gets
    // an exception instead of a way.
    if (cancelled || !self) {
        if (self) {
            self->_isSelected = true;
            self->ResetButtons();
            self->HidePanel();
        }
        throw Engine::OperationCanceled();
    }
    ResetButtons();
    HidePanel();
    change = {};
    // If the very first choice ends without a click, this is still the default-constructed value.
    co_return _selectedPath;
}

void SelectPathViewPanel::HideIfShowing() {
    if (!_isSelected) _isSelected = true;
}

void SelectPathViewPanel::ShowPanel() {
    if (_viewPanel) _viewPanel->SetActive(true);
}

void SelectPathViewPanel::HidePanel() {
    if (_viewPanel) _viewPanel->SetActive(false);
}

void SelectPathViewPanel::GenerateDetailButtons(const std::vector<PathViewData>& data) {
    if (!_contentButtonsSelectPathView) return;
    _contentButtonsSelectPathView->gameObject().SetActive(true);
    // Works on a copy of the child list, since destroying children may change the original during
    // the loop.
    const std::vector<Engine::Transform*> old = _contentButtonsSelectPathView->transform().Children();
    for (auto* child : old) Engine::GameObject::Destroy(&child->gameObject());
    ResetButtons();
    // Centres the row: two ways stand at -165 and 165, three at -330, 0 and 330. The empty case is
    // split off because size() - 1 would wrap around to a huge unsigned number.
    const float first = -0.5f * kButtonStep * static_cast<float>(data.empty() ? 0 : data.size() - 1);
    for (size_t i = 0; i < data.size(); ++i) {
        auto& button = SelectPathButton::Create(*_contentButtonsSelectPathView);
        if (auto* rect = button.gameObject().GetComponent<RectTransform>())
            rect->SetAnchoredPosition({first + kButtonStep * static_cast<float>(i), 0.0f});
        button.Init(data[i]);
        _buttonSubscriptions += button.SelectButtonEvent.Subscribe([this](const PathViewData& picked) { OnPathSelect(picked); });
        _buttons.push_back(&button);
    }
}

void SelectPathViewPanel::UpdateDetailButtons(const std::vector<PathViewData>& data) {
    // Refreshes the existing buttons by position and neither adds nor removes any; surplus entries
    // are ignored and surplus buttons keep their old data.
    for (size_t i = 0; i < data.size() && i < _buttons.size(); ++i) _buttons[i]->Init(data[i]);
}

void SelectPathViewPanel::ResetButtons() {
    _buttonSubscriptions.Clear();
    _buttons.clear();
}

void SelectPathViewPanel::OnPathSelect(const PathViewData& data) {
    _selectedPath = data;
    _isSelected = true;
}

void SelectPathViewPanel::OnModeChanged(Gameplay::GameMode::GameMode mode) {
    if (mode != Gameplay::GameMode::GameMode::Idle || _isSelected) return;
    _isSelected = true;
    // Hides at once rather than at the coroutine's next check; its own later HidePanel then
    // changes nothing.
    HidePanel();
}

}  // namespace Game::Runtime::UI
