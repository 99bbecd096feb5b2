/*
 * Splits a score gain into shares, sends out a token for each, and adds a share to the score when
 * its token arrives. Fly picks the landing points and starts FlyAsync, which opens the shares in a
 * ledger, waits while the tokens hover, then sends them to the button one after another. The
 * dispatcher, the coroutine and the arrival callbacks share the ledger, so a late token can still
 * reach it once the dispatcher is gone. A share's Paid flag settles whether its token or
 * PayOutstanding counts it.
 */
#include "leaderboard/EventScoreFlyDispatcher.h"

#include "leaderboard/EventScoreFlyFactory.h"
#include "leaderboard/EventScoreFlyView.h"
#include "leaderboard/EventScoreSystem.h"
#include "platform/app/Application.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "leaderboard/ui/LeaderboardEventButtonView.h"
#include "world/camera/MainCameraHolder.h"

#include <algorithm>

namespace Game::Runtime::Gameplay::Leaderboard {

EventScoreFlyDispatcher::EventScoreFlyDispatcher(EventScoreFlyFactory& factory, Runtime::UI::LeaderboardEventButtonView& buttonView,
                                                 EventScoreSystem& scoreSystem, World::MainCameraHolder& camera)
    : _factory(factory), _buttonView(&buttonView), _camera(camera) {
    _ledger->scores = &scoreSystem;
    // Going to the background is the last save a closed app makes.
    _pauseSubscription = Engine::Application::OnPause.Subscribe([this](bool paused) {
        if (paused) PayOutstanding();
    });
}

// Callbacks of flying tokens can keep the ledger alive longer than this object. The null tells
// them that there is no score to pay into and that the dispatcher must not be called.
EventScoreFlyDispatcher::~EventScoreFlyDispatcher() { _ledger->scores = nullptr; }

std::vector<int32_t> EventScoreFlyDispatcher::Shares(int32_t amount) {
    std::vector<int32_t> shares;
    if (amount <= 0) return shares;
    const int32_t n = std::min(amount, MaxViews);
    int64_t registered = 0;
    for (int32_t i = 0; i < n; ++i) {
        const int64_t left = amount - registered;
        // Rounds up what is left over the tokens left, so the shares add up exactly and none is
        // below 1. For 30 points and 12 tokens, 30/12 down to 15/7 round up to 3 six times, then
        // 12 over 6 tokens gives 2 six times.
        const int64_t share = (left + (n - i) - 1) / (n - i);
        registered += share;
        shares.push_back(static_cast<int32_t>(share));
    }
    return shares;
}

void EventScoreFlyDispatcher::Pay(const std::shared_ptr<Ledger>& ledger, const std::shared_ptr<Share>& share) {
    if (share->Paid) return;
    share->Paid = true;
    auto& open = ledger->open;
    open.erase(std::remove(open.begin(), open.end(), share), open.end());
    if (ledger->scores) ledger->scores->RegisterStationVisit(share->Amount);
}

void EventScoreFlyDispatcher::PayOutstanding() {
    int64_t total = 0;
    for (auto& share : _ledger->open) {
        if (share->Paid) continue;
        // The token holds its own pointer to the share, so this flag, not the cleared list, is
        // what makes its later Pay do nothing.
        share->Paid = true;
        total += share->Amount;
    }
    _ledger->open.clear();
    if (total > 0 && _ledger->scores)
        _ledger->scores->RegisterStationVisit(static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
}

int32_t EventScoreFlyDispatcher::OutstandingScore() const {
    int64_t total = 0;
    for (const auto& share : _ledger->open)
        if (!share->Paid) total += share->Amount;
    return static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

void EventScoreFlyDispatcher::Dispose() {
    _pauseSubscription.Reset();
    // The scene ends: whatever is still in the air counts now, then nothing reaches this scene's
    // services any more (a token destroyed with the scene delivers to an empty ledger).
    PayOutstanding();
    _ledger->scores = nullptr;
    _scope.Cancel();
}

glm::vec2 EventScoreFlyDispatcher::ScorePoint() const {
    // The centre of the button's score target, in screen pixels.
    auto* button = _buttonView.Get();
    if (auto* target = button ? button->ScoreTarget() : nullptr) {
        const glm::vec4 r = target->ScreenRect();
        // The rect is used as x, y, width, height: {100, 40, 60, 20} gives (130, 50).
        return {r.x + r.z * 0.5f, r.y + r.w * 0.5f};
    }
    return {0.0f, 0.0f};
}

void EventScoreFlyDispatcher::Fly(Data::LeaderboardEventId id, int32_t amount, glm::vec3 from,
                                  const std::vector<glm::vec3>& landingPoints, glm::vec3 trainCenter) {
    if (amount <= 0) return;
    // Without landing points the strip shrinks to zero length at the start point, and the tokens
    // spread only sideways.
    _zone.BuildFor(landingPoints.empty() ? std::vector<glm::vec3>{from} : landingPoints, trainCenter);
    std::vector<glm::vec3> landing;
    const auto shares = Shares(amount);
    const int n = static_cast<int>(shares.size());
    for (int i = 0; i < n; ++i) landing.push_back(_zone.PointForIndex(i, n));
    FlyAsync(_ledger, this, id, amount, from, std::move(landing), _scope.Token()).Forget();
}

// Static, with the ledger held by shared_ptr, so that paying never needs the dispatcher. Shares
// gives the same split here as in Fly, so landing has one point for each share.
Engine::Task<void> EventScoreFlyDispatcher::FlyAsync(std::shared_ptr<Ledger> ledger, EventScoreFlyDispatcher* self,
                                                     Data::LeaderboardEventId id, int32_t amount, glm::vec3 from,
                                                     std::vector<glm::vec3> landing, Engine::CancellationToken token) {
    const auto amounts = Shares(amount);
    std::vector<std::shared_ptr<Share>> shares;
    std::vector<Engine::Handle<EventScoreFlyView>> views;
    for (size_t i = 0; i < amounts.size(); ++i) {
        auto share = std::make_shared<Share>(Share{amounts[i], false});
        ledger->open.push_back(share);
        shares.push_back(share);
        // A missing view does not lose points: its share is already open and is paid after the
        // hold, when the token would have lifted off.
        EventScoreFlyView* view = self->_factory.Create(id);
        if (view) view->PlayToGround(from, landing[i]);
        views.emplace_back(view);
    }

    // Cancelled with the scene: the scene's end has paid what is left, and nothing here touches
    // the dispatcher again.
    co_await Engine::Async::Delay(GroundHoldSeconds, token);
    for (size_t i = 0; i < shares.size(); ++i) {
        // Must come before self is used in each round, because the scene can end during either
        // delay.
        if (token.IsCancellationRequested()) co_return;
        EventScoreFlyView* view = views[i].Get();
        // A token destroyed on the ground has no arrival callback yet, so its share has to be paid
        // here.
        if (!view || view->gameObject().IsDestroyPending()) {
            Pay(ledger, shares[i]);
        } else {
            auto share = shares[i];
            // Asks the ledger before touching self, since the view calls this on each frame of its
            // flight and may outlast the dispatcher.
            view->PlayToTarget(self->_camera.Camera(), [self, ledger] { return ledger->scores ? self->ScorePoint() : glm::vec2(0.0f); },
                               [ledger, share] { Pay(ledger, share); });
        }
        co_await Engine::Async::Delay(StaggerSeconds, token);
    }
}

}  // namespace Game::Runtime::Gameplay::Leaderboard
