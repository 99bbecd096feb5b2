/*
 * Asks whether the player likes the game and passes a yes on to the platform's review flow. Both
 * buttons report the answer to analytics; no closes at once, while yes starts a routine that
 * requests a review, launches it, and closes the window when the launch is done. The review
 * service answers through callbacks, so the routine waits on shared flags that they set.
 */
#include "hud/windows/online/RateUsWindow.h"

#include "platform/core/GameObject.h"
#include "platform/sdk/ReviewSdk.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shared/analytics/GameAnalyticsService.h"
#include "shared/localization/LocKeys.h"
#include "ui/buttons/ButtonBuilder.h"
#include "ui/look/UiLook.h"
#include "ui/windows/WindowLayout.h"

#include <atomic>
#include <memory>
#include <optional>

namespace Game::Runtime::UI {

namespace {
constexpr glm::vec4 StarGold{1.0f, 0.78f, 0.18f, 1.0f};
}

void RateUsWindow::BuildTemplate(Engine::GameObject& root) {
    const WindowFrame frame = WindowLayout::Build(root, "", {860.0f, 760.0f});
    auto& window = root.AddComponent<RateUsWindow>();
    window.SetParts(*frame.Container, frame.CloseButton);
    window._titleText = frame.Title;
    // Five gold stars over the question.
    for (int i = 0; i < 5; ++i) {
        // Centres run -260, -130, 0, 130, 260. The middle star is 130 wide and the others 110,
        // which leaves 130 - 65 - 55 = 10 beside the middle one and 20 between the outer pairs.
        const float x = (static_cast<float>(i) - 2.0f) * 130.0f;
        const float size = i == 2 ? 130.0f : 110.0f;
        auto& star = UiLook::Rect("Star" + std::to_string(i + 1), *frame.Body, {0.5f, 1.0f}, {size, size},
                                  {x, i == 2 ? -40.0f : -55.0f});
        UiLook::AddIcon(star, 3, StarGold).RaycastTarget = false;
    }
    window._descriptionText = &UiLook::AddLabel(*frame.Body, "Description", "", UiLook::TextWindowBody,
                                                {760.0f, 120.0f}, {0.0f, -200.0f}, {0.5f, 1.0f});
    ButtonSpec yes;
    yes.Style = UIButton::ButtonStyle::Green;
    yes.Size = {340.0f, 130.0f};
    yes.Anchor = {0.5f, 0.0f};
    // Half the width is 170, so this button covers 15..355 from the middle and the other,
    // mirrored, -355..-15: a gap of 30.
    yes.Position = {185.0f, 50.0f};
    yes.Text = "Yes!";
    window._positiveButton = &ButtonBuilder::Create(*frame.Body, "PositiveButton", yes);
    ButtonSpec no = yes;
    no.Style = UIButton::ButtonStyle::Gray;
    no.Position = {-185.0f, 50.0f};
    no.Text = "No";
    window._negativeButton = &ButtonBuilder::Create(*frame.Body, "NegativeButton", no);
}

void RateUsWindow::OnInit() {
    if (_positiveButton) _positiveSubscription = _positiveButton->PressButtonEvent.Subscribe([this] { RatePositive(); });
    if (_negativeButton) _negativeSubscription = _negativeButton->PressButtonEvent.Subscribe([this] { RateNegative(); });
    if (_titleText) _titleText->SetText(LocKeys::LikeTheGame());
    if (_descriptionText) _descriptionText->SetText(LocKeys::PleaseLetUsKnowWhatYou());
    if (_negativeButton && _negativeButton->Label()) _negativeButton->Label()->SetText(LocKeys::No());
}

void RateUsWindow::RatePositive() {
    // Not awaited: the window stays up while the routine runs, and the token ties its waits to the
    // window's life. The yes is reported whatever comes of the review.
    RequestReviewFlow(this, Engine::Async::LifetimeToken(*this)).Forget();
    Services::Analytics::GameAnalyticsService::Instance().RateUsShow(true);
}

void RateUsWindow::RateNegative() {
    Close(true);
    Services::Analytics::GameAnalyticsService::Instance().RateUsShow(false);
}

namespace {
// One answer of the review service, read back by the routine.
struct ReviewAnswer {
    // Set last by the callback, so a reader that sees it true finds error and info filled in.
    bool done = false;
    std::optional<std::string> error;
    Engine::ReviewSdk::ReviewInfo info;
};
}  // namespace

Engine::Task<void> RateUsWindow::RequestReviewFlow(RateUsWindow* self, Engine::CancellationToken token) {
    // Shared with the callback, which may fire after the routine was cancelled; the answer then
    // still has a place to go.
    const auto request = std::make_shared<ReviewAnswer>();
    Engine::ReviewSdk::RequestDone onRequest = [request](std::optional<std::string> error,
                                                         Engine::ReviewSdk::ReviewInfo info) {
        request->error = std::move(error);
        request->info = info;
        request->done = true;
    };
    Engine::ReviewSdk::RequestReviewFlow(onRequest);
    // Named first: g++ 12 destroys a non-trivial temporary inside a co_await expression twice.
    std::function<bool()> requested = [request] { return request->done; };
    co_await Engine::Async::WaitUntil(requested, token);
    // A failed request leaves the window up: the player can still say no or tap outside.
    const bool failed = request->error.has_value();
    if (failed) co_return;

    const auto launched = std::make_shared<bool>(false);
    // Carries no result, so the window closes whether or not a review was given.
    Engine::ReviewSdk::LaunchDone onLaunched = [launched] { *launched = true; };
    Engine::ReviewSdk::LaunchReviewFlow(request->info, onLaunched);
    std::function<bool()> reviewed = [launched] { return *launched; };
    co_await Engine::Async::WaitUntil(reviewed, token);
    self->Close(true);
}

}  // namespace Game::Runtime::UI
