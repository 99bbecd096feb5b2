/*
 * Offers a shortcut for one build task and keeps the offer in step with that task. OnInit finds
 * the shortcut system and wires the two buttons once; PostInit then picks the resources or the
 * countdown layout from the task's state and subscribes to the task's events. Those events refresh
 * the price and cards or close the window, and a successful purchase closes it as well. OnClosed
 * drops everything tied to the task, so PostInit can start over with another one.
 */
#include "hud/windows/progress/ProgressionTaskWindow.h"

#include "flow/shortcuts/ProgressionTaskSystem.h"
#include "platform/core/GameObject.h"
#include "platform/di/Container.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/localization/LocKeys.h"
#include "shared/texts/SumExtensions.h"
#include "stations/view/SafeFormat.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"
#include "stations/ui/ProgressionViewProgressBar.h"

namespace Game::Runtime::UI {

using Gameplay::Stations::ProgressionTask;
using Util::Extensions::SumExtensions;
using TaskState = ProgressionTask::TaskState;

void ProgressionTaskWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {860.0f, 760.0f});
    auto& window = root.AddComponent<ProgressionTaskWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    window._title = frame.Title;
    auto& body = *frame.Body;

    auto& resources = UiLook::Rect("Resources", body, {0.5f, 1.0f}, {780.0f, 300.0f}, {0.0f, -40.0f});
    window._resources = &resources.gameObject();
    // Both cards share this builder and differ in name, x offset and text field. At 360 wide and
    // offsets of -190 and 190 they span -370 to -10 and 10 to 370, which leaves a gap of 20 and
    // fits the 780 wide parent.
    const auto offer = [&](const char* name, float x, Engine::Ui::Text*& text) -> Engine::GameObject& {
        auto& card = UiLook::Rect(name, resources, {0.5f, 0.5f}, {360.0f, 240.0f}, {x, 0.0f});
        UiLook::AddPanel(card, UiLook::PanelInset).RaycastTarget = false;
        text = &UiLook::AddLabel(card, "Text", "", UiLook::TextWindowTitle, {330.0f, 210.0f});
        text->Settings.AutoSize = true;
        text->Settings.MaxSize = 56.0f;
        return card.gameObject();
    };
    window._resourcesGems = &offer("GemsOffer", -190.0f, window._resourcesGemsText);
    window._resourcesAds = &offer("AdsOffer", 190.0f, window._resourcesAdsText);
    window._progressBar = &ProgressionViewProgressBar::Build(body, {700.0f, 90.0f}, {0.0f, 110.0f}, false);

    ButtonSpec gems;
    gems.Style = UIButton::ButtonStyle::Blue;
    gems.Size = {340.0f, 130.0f};
    gems.Anchor = {0.5f, 0.0f};
    gems.Position = {-190.0f, 40.0f};
    gems.Text = std::string(SumExtensions::GemSprite);
    window._gemsGetButton = &ButtonBuilder::Create(body, "GemsButton", gems);
    // Copying the gems spec keeps size and anchor equal; the x offsets match those of the cards
    // above, so each button lines up with its offer.
    ButtonSpec ads = gems;
    ads.Style = UIButton::ButtonStyle::Green;
    ads.Position = {190.0f, 40.0f};
    ads.Text = LocKeys::Free();
    window._adsGetButton = &ButtonBuilder::Create(body, "AdsButton", ads);
}

// Without a container or a registered system _system stays null: the window then treats the player
// as having no pass, and both click handlers do nothing.
void ProgressionTaskWindow::OnInit() {
    if (_diContainer) _system = _diContainer->TryResolve<Systems::ProgressionTaskSystem>();
    _presses += _gemsGetButton->PressButtonEvent.Subscribe([this] { GetGemsClicked(); });
    _presses += _adsGetButton->PressButtonEvent.Subscribe([this] { GetAdsClicked().Forget(); });
}

void ProgressionTaskWindow::PostInit(ProgressionTask& task) {
    // Has to come before _task and _state are overwritten, because it uses the old values to
    // decide whether the progress bar must be unbound.
    OnClosed();
    _task = &task;
    _closeSubscription = OnCloseEvent.Subscribe([this](BaseUIWindow&) { OnClosed(); });
    _state = task.State();
    // Stands for no price shown yet, so the first real price is written even when it is 0.
    _lastGemsPrice = -1;
    // Owners of the no-ads pass skip a timer for free and fetch resources for gems only; a
    // one-time free skip replaces both buttons.
    const bool premium = _system && _system->SkipRewardedAds();
    // Worked cases: a running countdown without the pass gives ads and gems, with the pass only
    // the free skip. Missing resources with the pass leave gems alone.
    bool ads = !premium;
    bool gems = !premium || _state == TaskState::Resources;
    bool free = premium && _state != TaskState::Resources;
    if (_state == TaskState::Progress && _system && _system->IsFreeSkip(task)) {
        ads = false;
        gems = false;
        free = true;
    }
    if (_state == TaskState::Progress) {
        FillSkipTime();
    } else if (_state == TaskState::Resources) {
        FillGetResources(ads, gems);
    } else {
        // Any other state has no shortcut to offer, so the window closes before the buttons are
        // touched.
        Close(true);
        return;
    }
    _gemsGetButton->gameObject().SetActive(gems);
    // The ads button doubles as the free skip button; both go through GetAdsClicked and differ
    // here in text and style.
    _adsGetButton->gameObject().SetActive(ads || free);
    if (ads) {
        _adsGetButton->SetText(Gameplay::Stations::SafeFormat(LocKeys::FreeA(), std::string(SumExtensions::AdSprite)));
        _adsGetButton->SetStyle(UIButton::ButtonStyle::Green);
    } else {
        _adsGetButton->SetText(LocKeys::Free());
        _adsGetButton->SetStyle(UIButton::ButtonStyle::Purple);
    }
}

void ProgressionTaskWindow::FillGetResources(bool ads, bool gems) {
    if (_title) _title->SetText(LocKeys::GetResources());
    UpdateResources(ads, gems);
    _progressBar->Hide();
    _resources->SetActive(true);
    _taskSubscriptions += _task->OnGetResourcesChanged.Subscribe([this](bool shown, Data::Configs::ResourceCost) {
        if (!shown) {
            Close(true);
            return;
        }
        // The pass is asked for again on each change, so gaining it while the window is open
        // removes the ad card at the next update.
        const bool premium = _system && _system->SkipRewardedAds();
        UpdateResources(!premium, !premium || _state == TaskState::Resources);
    });
    // A started countdown means the task no longer waits for resources.
    _taskSubscriptions += _task->OnTimeStart.Subscribe([this](int32_t, float) { Close(true); });
}

void ProgressionTaskWindow::UpdateResources(bool ads, bool gems) {
    if (!_task) return;
    const auto& full = _task->FullGetResources();
    _resourcesGems->SetActive(gems && !full.empty());
    // Every line of the list carries its own plus sign.
    if (gems) _resourcesGemsText->SetText(SumExtensions::GetPriceResources(full));
    // Gems cover the whole list, while an ad brings this single resource. An amount of 0 hides the
    // card, 1 or more shows it.
    const auto offered = _task->GetResource();
    _resourcesAds->SetActive(ads && offered.Amount >= 1);
    _resourcesAdsText->SetText("+" + SumExtensions::GetPriceResource(offered));
    UpdateGemsPrice();
}

void ProgressionTaskWindow::FillSkipTime() {
    if (_title) _title->SetText(LocKeys::SkipTime());
    _resources->SetActive(false);
    // Only this layout binds the bar, which is why OnClosed checks for the Progress state before
    // unbinding.
    _progressBar->Bind(*_task);
    _taskSubscriptions += _task->OnTimeTick.Subscribe([this](int32_t, float) { UpdateGemsPrice(); });
    _taskSubscriptions += _task->OnComplete.Subscribe([this] { Close(true); });
}

void ProgressionTaskWindow::UpdateGemsPrice() {
    if (!_system || !_task) return;
    const int32_t price = _system->GetGemsPrice(*_task);
    // Runs on every tick, so the text is rebuilt only when the price moves: 12, 12, 11 sets it
    // twice.
    if (price == _lastGemsPrice) return;
    _lastGemsPrice = price;
    _gemsGetButton->SetText(SumExtensions::GetGemsPrice(price));
}

void ProgressionTaskWindow::GetGemsClicked() {
    if (_system && _task && _system->ApplyWithGems(_task, transform().Position())) Close(true);
}

Engine::Task<void> ProgressionTaskWindow::GetAdsClicked() {
    if (!_system || !_task) co_return;
    // The window may be destroyed while the ad is running, so after the wait it is reached through
    // this handle and no member is touched directly.
    Engine::Handle<ProgressionTaskWindow> self(this);
    const bool applied = co_await _system->ApplyWithAds(_task, transform().Position());
    if (auto* window = self.Get(); window && applied) window->Close(true);
}

// Reached from PostInit, the close event and destruction, so it may run several times for one
// task; clearing _task at the end keeps the bar from being unbound twice.
void ProgressionTaskWindow::OnClosed() {
    _closeSubscription = {};
    _taskSubscriptions.Clear();
    if (_task && _state == TaskState::Progress && _progressBar) _progressBar->Unbind();
    _task = nullptr;
}

}  // namespace Game::Runtime::UI
