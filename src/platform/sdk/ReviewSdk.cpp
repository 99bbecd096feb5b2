/*
 * Answers both steps of the review flow during the call itself, from two counters and one armed
 * error in a process-wide state.
 */
#include "platform/sdk/ReviewSdk.h"

#include <utility>

namespace Engine {
namespace {
struct ReviewState {
    std::optional<std::string> failNext;
    int requests = 0;
    int launches = 0;
};

ReviewState& State() {
    static ReviewState state;
    return state;
}
}  // namespace

void ReviewSdk::RequestReviewFlow(RequestDone done) {
    auto& state = State();
    ++state.requests;
    // Taking the error out disarms it, so one FailNextRequest fails one request. The failed
    // request still counts, and its number is the id handed back.
    std::optional<std::string> error = std::exchange(state.failNext, std::nullopt);
    if (done) done(error, ReviewInfo{state.requests});
}

void ReviewSdk::LaunchReviewFlow(const ReviewInfo& info, LaunchDone done) {
    (void)info;
    ++State().launches;
    if (done) done();
}

void ReviewSdk::FailNextRequest(std::string error) { State().failNext = std::move(error); }

int ReviewSdk::Requests() { return State().requests; }
int ReviewSdk::Launches() { return State().launches; }

void ReviewSdk::Reset() { State() = ReviewState{}; }

}  // namespace Engine
