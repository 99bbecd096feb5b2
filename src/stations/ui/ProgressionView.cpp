/*
 * Shows a build task as one of two steps, payment or countdown, and switches between them on the
 * task's events. Bind subscribes to the task and then draws its current state, so a task already
 * under way appears correctly at once. Cost changes flow through ResourcesChanged, which reuses or
 * makes the cost lines and then restyles the run button. Presses go back to the task, which
 * decides whether anything is paid; the view changes only when the task reports. The task is held
 * by plain pointer, so it must outlive the binding, and Unbind or a new Bind ends the
 * subscriptions.
 */
#include "stations/ui/ProgressionView.h"

#include "ui/effects/HandHint.h"

#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/Button.h"
#include "platform/tween/TweenShortcuts.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/factories/ItemGenerator.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "shared/util/extensions/UIExtensions.h"
#include "stations/progression/ProgressionTask.h"
#include "stations/view/SafeFormat.h"
#include "platform/ui/RectMask.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/effects/Glare.h"
#include "ui/elements/IObjectOriginInfo.h"
#include "ui/elements/ResourceItems.h"
#include "ui/look/QuestIcons.h"
#include "ui/look/UiLook.h"
#include "stations/ui/ProgressionViewProgressBar.h"

namespace Game::Runtime::UI {

using Gameplay::Stations::ProgressionTask;
using Util::Extensions::SumExtensions;
using Gameplay::Stations::ResourcesAmounts;
using Util::Extensions::UIExtensions;

namespace {
constexpr float LineWidth = 200.0f;
constexpr float LineHeight = 84.0f;
constexpr glm::vec4 CoveredGreen{0.2f, 0.62f, 0.18f, 1.0f};
}  // namespace

ProgressionView& ProgressionView::Build(Engine::Ui::RectTransform& parent, const std::string& name, float width,
                                        glm::vec2 position, bool showGetResourcesButton) {
    auto& root = UiLook::Rect(name, parent, {0.5f, 0.5f}, {width, 220.0f}, position);
    auto& view = root.gameObject().AddComponent<ProgressionView>();
    view._showGetResourcesButton = showGetResourcesButton;

    // The payment step has its own container so that one switch hides it whole while the bar, a
    // child of the root, stays usable. The sizes inside are matched to the height: 10 + 84 for the
    // lines and 110 + 8 for the buttons take 212 of 220 units.
    auto& resources = UiLook::Rect("Resources", root, {0.5f, 0.5f}, {width, 220.0f}, {0.0f, 0.0f});
    view._resourcesView = &resources.gameObject();
    view._content = &UiLook::Rect("Content", resources, {0.5f, 1.0f}, {width, LineHeight}, {0.0f, -10.0f});
    ButtonSpec run;
    run.Style = UIButton::ButtonStyle::Green;
    run.Size = {std::min(width - 40.0f, 420.0f), 110.0f};
    run.Anchor = {0.5f, 0.0f};
    run.Position = showGetResourcesButton ? glm::vec2(-120.0f, 8.0f) : glm::vec2(0.0f, 8.0f);
    // Leaves room for the offer button: in a view 600 wide the run button shrinks from 420 to 300,
    // and the offer takes 228.
    if (showGetResourcesButton) run.Size.x = std::min(run.Size.x, width * 0.5f);
    run.Text = LocKeys::Upgrade();
    view._runButton = &ButtonBuilder::Create(resources, "RunButton", run);
    view._hint = &HandHint::Build(*view._runButton->gameObject().GetComponent<Engine::Ui::RectTransform>(), {40.0f, -30.0f});
    // Kept apart from the label on the button, because ResourcesChanged rebuilds that label from
    // it, with or without the ad sprite in front.
    view._simpleRunButtonText = run.Text;
    {
        // A light sweep over the run button while the cost can be paid, clipped to the button.
        auto& runRect = *view._runButton->gameObject().GetComponent<Engine::Ui::RectTransform>();
        auto& clip = UiLook::Fill("GlareClip", runRect, 8.0f);
        clip.gameObject().AddComponent<Engine::Ui::RectMask>();
        auto& sweep = UiLook::Rect("Glare", clip, {0.5f, 0.5f}, {48.0f, 140.0f});
        UiLook::AddIcon(sweep, "ui/glare").PreserveAspect = false;
        clip.gameObject().AddComponent<Glare>()._glare = &sweep;
        // Starts off to agree with _glare being false; ResourcesChanged touches the glare only
        // when that flag flips.
        clip.gameObject().SetActive(false);
        view._runButtonGlare = &clip.gameObject();
    }
    if (showGetResourcesButton) {
        ButtonSpec get;
        get.Style = UIButton::ButtonStyle::Purple;
        get.Size = {width * 0.38f, 110.0f};
        get.Anchor = {0.5f, 0.0f};
        get.Position = {width * 0.28f, 8.0f};
        get.Text = LocKeys::Get0();
        view._getResourcesButton = &ButtonBuilder::Create(resources, "GetResourcesButton", get);
        view._getResourcesButton->gameObject().SetActive(false);
    }
    // The timer sits high in the view so the skip button under it still fits inside.
    view._progress = &ProgressionViewProgressBar::Build(root, {width - 40.0f, 72.0f}, {0.0f, 56.0f}, true);
    // The handlers hold the view by reference, so the subscriptions live in the view's own bag and
    // are cleared in OnDestroy.
    view._presses += view._runButton->PressButtonEvent.Subscribe([&view] { view.PressButton(); });
    if (view._getResourcesButton)
        view._presses += view._getResourcesButton->PressButtonEvent.Subscribe([&view] { view.GetResources(); });
    return view;
}

void ProgressionView::Construct(Engine::Di::Container& container) {
    // Either service may be missing. Without the item generator no cost lines are made, and
    // without the info provider a tap on a line does nothing.
    SetInfoProvider(container.TryResolve<IObjectOriginInfo>());
    _itemGenerator = container.TryResolve<Services::Items::ItemGenerator>();
}

void ProgressionView::SetInfoProvider(IObjectOriginInfo* infoProvider) { _infoProvider = infoProvider; }

void ProgressionView::Bind(ProgressionTask& task) {
    // Clearing first lets a view be bound to another task without an Unbind in between, and keeps
    // a second Bind to the same task from handling its events twice.
    _taskSubscriptions.Clear();
    _taskSubscriptions += task.OnStart.Subscribe([this] { ShowResourcesStep(); });
    _taskSubscriptions += task.OnTimeStart.Subscribe([this](int32_t, float) { ShowProgressStep(); });
    _taskSubscriptions += task.OnResourcesChanged.Subscribe([this](const std::vector<ResourcesAmounts>& a) { ResourcesChanged(a); });
    if (_showGetResourcesButton)
        _taskSubscriptions += task.OnGetResourcesChanged.Subscribe(
            [this](bool shown, Data::Configs::ResourceCost r) { GetResourcesUpdate(shown, r); });
    // Set before UpdateState, which returns at once when there is no task, as does
    // ResourcesChanged.
    _task = &task;
    UpdateState();
    // For a running task UpdateState has already started the bar, but on a first binding the bar
    // does not know the task yet and cannot offer the skip button. Its own Bind starts it again
    // with the task in hand.
    if (_progress) _progress->Bind(task);
}

void ProgressionView::Unbind() {
    // Ends the binding but leaves the last picture standing; the pulse, glare and hand are cleared
    // by ResetLook.
    if (!_task) return;
    if (_progress) _progress->Unbind();
    _taskSubscriptions.Clear();
    _task = nullptr;
}

void ProgressionView::PrepareLines(size_t count) {
    // LineAt fills every gap up to its index, so asking for the last line makes them all. The
    // check on zero matters: count is unsigned, and 0 - 1 would wrap to a huge index.
    if (count > 0) LineAt(count - 1);
}

void ProgressionView::ResetLook() {
    if (_runButtonTween) _runButtonTween->Kill();
    _runButtonTween.reset();
    // A killed pulse can leave the button anywhere between 0.95 and 1, so the scale is put back by
    // hand.
    if (_runButton) _runButton->transform().SetLocalScale(glm::vec3(1.0f));
    if (_runButtonGlare) _runButtonGlare->SetActive(false);
    // ResourcesChanged acts on a difference from this flag. Left true, it would keep the next
    // affordable task from getting its pulse and glare.
    _glare = false;
    HideHint();
}

void ProgressionView::UpdateState() {
    if (!_task) return;
    // Only these two states redraw the view; in any other state it stays as it was.
    if (_task->State() == ProgressionTask::TaskState::Progress) {
        ShowProgressStep();
    } else if (_task->State() == ProgressionTask::TaskState::Resources) {
        ShowResourcesStep();
        ResourcesChanged(_task->Resources());
    }
}

void ProgressionView::ShowResourcesStep() {
    if (_resourcesView) _resourcesView->SetActive(true);
    if (_progress) _progress->Hide();
    // Goes by the flag rather than plain true, so a button removed with HideRunButton does not
    // come back with the payment step.
    if (_runButton) _runButton->gameObject().SetActive(_showRunButton);
    if (!_getResourcesButton) return;
    // Reads the offer from the task instead of waiting for OnGetResourcesChanged, which may have
    // fired before this view was bound.
    if (_task) GetResourcesUpdate(_task->HasGetResources(), _task->GetResource());
}

void ProgressionView::ShowProgressStep() {
    if (_resourcesView) _resourcesView->SetActive(false);
    // TimeStart also makes the bar visible, which is why nothing here activates it.
    if (_task && _progress) _progress->TimeStart(_task->Seconds(), _task->Progress());
}

Engine::ObjectTemplate ProgressionView::ResourceItemTemplate(std::string name) {
    return Engine::ObjectTemplate(std::move(name), [](Engine::GameObject& root) {
        auto& rect = root.AddComponent<Engine::Ui::RectTransform>();
        rect.SetAnchor({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSizeDelta({LineWidth, LineHeight});
        rect.SetAnchoredPosition({0.0f, 0.0f});
        // The whole line is the search button: a tap shows where the resource comes from.
        UiLook::AddPanel(rect, UiLook::PanelInset);
        auto& search = rect.gameObject().AddComponent<Engine::Ui::Button>();
        auto& iconRect = UiLook::Rect("Icon", rect, {0.0f, 0.5f}, {64.0f, 64.0f}, {42.0f, 0.0f});
        auto& icon = iconRect.gameObject().AddComponent<Engine::Ui::Image>();
        // Icon and glass let touches through, so a tap on them still reaches the button that
        // covers the line.
        icon.RaycastTarget = false;
        // The glass on the icon's corner marks a resource still missing (a new line starts missing).
        QuestIcons::Install();
        auto& glassRect = UiLook::Rect("SearchIcon", iconRect, {1.0f, 0.0f}, {0.5f, 0.5f}, {34.0f, 34.0f}, {-4.0f, 6.0f});
        auto& glass = UiLook::AddIcon(glassRect, QuestIcons::Search);
        glass.SetSprite(QuestIcons::Get(QuestIcons::Search));
        glass.RaycastTarget = false;
        // The text is 120 wide and shifted 34 right of the centre, so it starts 74 units from the
        // line's left edge and leaves that space to the icon.
        auto& holder = UiLook::Rect("TextHolder", rect, {0.5f, 0.5f}, {LineWidth - 80.0f, LineHeight}, {34.0f, 0.0f});
        auto& text = UiLook::AddLabel(holder, "Text", "", UiLook::TextWindowBody, {LineWidth - 80.0f, LineHeight});
        text.Settings.Wrap = false;  // a long count shrinks on its line rather than breaking
        text.Settings.Bold = true;
        text.Settings.AutoSize = true;
        text.Settings.MaxSize = 40.0f;
        // Lies exactly over the count, so only one of the two should be active at a time; a new
        // line starts with this one off.
        auto& doneRect = UiLook::Rect("Done", rect, {0.5f, 0.5f}, {LineWidth - 80.0f, LineHeight}, {34.0f, 0.0f});
        auto& done = UiLook::AddLabel(doneRect, "Text", "", UiLook::TextWindowBody, {LineWidth - 80.0f, LineHeight});
        done.Settings.Bold = true;
        done.Color = CoveredGreen;
        doneRect.gameObject().SetActive(false);
        auto& item = rect.gameObject().AddComponent<UIResourceItem>();
        UIResourceItem::Parts parts;
        parts.Icon = &icon;
        parts.Text = &text;
        parts.TextContainer = &holder.gameObject();
        parts.CompletedIcon = &doneRect.gameObject();
        parts.CompletedText = &done;
        parts.Search = &search;
        parts.SearchIcon = &glassRect.gameObject();
        item.SetParts(parts);
    });
}

// Makes lines in order until the index exists. The returned pointer is into a vector, so it is
// good only until another line is added or removed.
ProgressionView::Line* ProgressionView::LineAt(size_t index) {
    while (_items.size() <= index) {
        auto* item = _itemGenerator && _content
                         ? _itemGenerator->CreateUIResourceItem<UIResourceItem>(_content->transform(), _useShortText)
                         : nullptr;
        if (!item) return nullptr;
        item->gameObject().SetName("Cost" + std::to_string(_items.size()));
        const auto& parts = item->GetParts();
        _items.push_back({item, parts.CompletedText, parts.Text, &item->gameObject(), parts.Search});
        const size_t made = _items.size() - 1;
        // Captures the index, not the line's address, which changes when the vector grows. The
        // type is looked up at the moment of the tap, since a reused line may by then show another
        // resource, and the range check covers a line that has been removed.
        item->SetInfoProviderObject([this, made] {
            if (_infoProvider && made < _items.size()) _infoProvider->ShowObjectOrigin(_items[made].Type);
        });
    }
    return &_items[index];
}

void ProgressionView::ResourcesChanged(const std::vector<ResourcesAmounts>& amounts) {
    if (!_task) return;
    for (size_t i = 0; i < amounts.size(); ++i) {
        auto* line = LineAt(i);
        // A failed line ends the filling, but the lines already made are still placed and the run
        // button is still updated.
        if (!line) break;
        const auto type = static_cast<int32_t>(amounts[i].Required.Type);
        line->Type = amounts[i].Required.Type;
        line->Item->SetIcon(type);
        line->Item->SetText(amounts[i].Available, amounts[i].Required.Amount, _useShortText, type);
        // Type 0 is the one type whose amount goes through Multiply before it is shown; the others
        // are shown as they are.
        const int64_t required = type == 0 ? SumExtensions::Multiply(amounts[i].Required.Amount) : amounts[i].Required.Amount;
        if (line->Done) line->Done->SetText(SumExtensions::GetPriceNoSprite(required));
    }
    // Drops lines left from a longer cost or made ahead by PrepareLines, from the back so that the
    // indices captured by the remaining lines stay right.
    while (_items.size() > amounts.size()) {
        Engine::GameObject::Destroy(_items.back().Root);
        _items.pop_back();
    }
    // The lines side by side, centred.
    const float spacing = LineWidth + 16.0f;
    // Half the distance between the first and last line, to the left. With a spacing of 216, three
    // lines stand at -216, 0 and 216, and two at -108 and 108. The empty case is handled apart
    // because the unsigned size minus one would wrap.
    const float start = -0.5f * spacing * static_cast<float>(_items.size() - (_items.empty() ? 0 : 1));
    for (size_t i = 0; i < _items.size(); ++i)
        _items[i].Root->GetComponent<Engine::Ui::RectTransform>()->SetAnchoredPosition({start + spacing * static_cast<float>(i), 0.0f});

    if (!_showRunButton || !_runButton) return;
    const bool canRun = _task->CanRun();
    // Acts on a change only, so a stream of resource updates does not restart the pulse each time.
    if (canRun != _glare) {
        _glare = canRun;
        if (_runButtonGlare) _runButtonGlare->SetActive(canRun);
        UIExtensions::KillActive(_runButtonTween);
        _runButton->transform().SetLocalScale(glm::vec3(1.0f));
        if (canRun)
            _runButtonTween = Engine::TweenShortcuts::Scale(_runButton->transform(), 0.95f, 0.5f)
                                  ->SetEase(Engine::Ease::InSine)
                                  ->SetLoops(-1, Engine::LoopType::Yoyo);
    }
    // A cost that is not covered can still leave the button usable, through the instant upgrade
    // marked with the ad sprite. It is green then, but without pulse or glare, which follow canRun
    // alone.
    if (!canRun && _task->CanInstantUpgrade()) {
        _runButton->SetText(std::string(SumExtensions::AdSprite) + _simpleRunButtonText);
        _runButton->SetInteractable(true);
        _runButton->SetStyle(UIButton::ButtonStyle::Green);
    } else {
        _runButton->SetText(_simpleRunButtonText);
        _runButton->SetInteractable(canRun);
        _runButton->SetStyle(canRun ? UIButton::ButtonStyle::Green : UIButton::ButtonStyle::Gray);
    }
}

void ProgressionView::GetResourcesUpdate(bool shown, const Data::Configs::ResourceCost& resource) {
    if (!_getResourcesButton) return;
    // A pop-in cut short here must not start its pulse.
    const int generation = ++_getResourcesGeneration;
    UIExtensions::KillActive(_getResourcesTween);
    // The run button stands alone in the middle, or beside the offer.
    if (auto* run = _runButton ? _runButton->gameObject().GetComponent<Engine::Ui::RectTransform>() : nullptr)
        run->SetAnchoredX(shown ? -_getResourcesButton->transform().LocalPosition().x * 0.9f : 0.0f);
    // The run button has already been centred above, so hiding the offer needs nothing more. While
    // shown, an offer at local x 168 puts the run button at -151.2.
    if (!shown) {
        _getResourcesButton->gameObject().SetActive(false);
        return;
    }
    _getResourcesButton->gameObject().SetActive(true);
    _getResourcesButton->SetText(
        Gameplay::Stations::SafeFormat(LocKeys::Get0(), SumExtensions::GetResourceIcon(static_cast<int32_t>(resource.Type))));
    auto& t = _getResourcesButton->transform();
    // Stays at zero through the one second delay and then grows in 0.2 seconds; a further update
    // while shown plays this again from the start.
    t.SetLocalScale(glm::vec3(0.0f));
    // The completion runs later, when the view may be gone, so it goes through a handle and checks
    // it instead of capturing this.
    Engine::Handle<ProgressionView> self(this);
    _getResourcesTween = Engine::TweenShortcuts::Scale(t, 1.0f, 0.2f)
                             ->SetEase(Engine::Ease::OutBack)
                             ->SetDelay(1.0f)
                             ->OnComplete([self, generation] {
                                 auto* view = self.Get();
                                 if (!view || view->_getResourcesGeneration != generation || !view->_getResourcesButton) return;
                                 // Popped in, it keeps asking to be pressed.
                                 view->_getResourcesTween =
                                     Engine::TweenShortcuts::Scale(view->_getResourcesButton->transform(), 1.05f, 0.5f)
                                         ->SetEase(Engine::Ease::InSine)
                                         ->SetLoops(-1, Engine::LoopType::Yoyo);
                             });
}

void ProgressionView::PressButton() {
    if (!_task) return;
    OnRunButtonClick();
    // Checked again because a listener of OnRunButtonClick may have unbound the view.
    if (_task) _task->TrySpendResources();
}

void ProgressionView::GetResources() {
    if (_task && _getResourcesButton) _task->GetResources(_getResourcesButton->transform().Position());
}

void ProgressionView::HideRunButton() {
    // Nothing sets this back, so the button stays hidden for the rest of the view's life, and
    // ResourcesChanged then stops after placing the lines.
    _showRunButton = false;
    if (_runButton) _runButton->gameObject().SetActive(false);
}

void ProgressionView::SetButtonText(const std::string& text) {
    _simpleRunButtonText = text;
    if (_runButton) _runButton->SetText(text);
}

Engine::Ui::Button* ProgressionView::CostLineButton(size_t index) const {
    return index < _items.size() ? _items[index].Search : nullptr;
}

std::vector<std::string> ProgressionView::CostTexts() const {
    std::vector<std::string> out;
    for (const auto& line : _items)
        out.push_back(line.Done->gameObject().ActiveInHierarchy() ? line.Done->GetText() : line.Amount->GetText());
    return out;
}

void ProgressionView::OnDestroy() {
    _taskSubscriptions.Clear();
    _presses.Clear();
    // The pulses loop without end and would go on scaling buttons of a destroyed view.
    if (_runButtonTween) _runButtonTween->Kill();
    if (_getResourcesTween) _getResourcesTween->Kill();
}

void ProgressionView::ShowHint() {
    if (_hint) _hint->Show();
}

void ProgressionView::HideHint() {
    if (_hint) _hint->Hide();
}

bool ProgressionView::IsHintShown() const { return _hint && _hint->IsShown(); }

}  // namespace Game::Runtime::UI
