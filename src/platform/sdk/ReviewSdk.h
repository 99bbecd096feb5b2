#pragma once
// Local stand-in of the platform's in-app review flow: a review request that hands back review
// information (or an error), then the launch of the flow with it. As on a phone, the launch may
// show nothing at all and reports no outcome; here it never shows anything.
#include <functional>
#include <optional>
#include <string>

namespace Engine {

class ReviewSdk {
public:
    struct ReviewInfo {
        int Id = 0;
    };
    using RequestDone = std::function<void(std::optional<std::string> error, ReviewInfo info)>;
    using LaunchDone = std::function<void()>;

    static void RequestReviewFlow(RequestDone done);
    static void LaunchReviewFlow(const ReviewInfo& info, LaunchDone done);

    // Tests: the next request fails with this error.
    static void FailNextRequest(std::string error);
    static int Requests();
    static int Launches();
    static void Reset();
};

}  // namespace Engine
