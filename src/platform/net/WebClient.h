#pragma once
// HEAD, GET and POST over libcurl on one worker thread of its own, so a slow or dead network
// never stalls a frame nor the thread pool. The awaiting routine resumes on the main thread in
// the frame after the answer. Failures are results (WebResponse); the one exception is a
// cancelled token, which ends the awaiting routine with OperationCanceled like every other wait
// and drops the transfer.
//
//   auto answer = co_await Net::WebClient::Head(url, 5.0f, Async::LifetimeToken(*this));
//   if (answer.IsSuccess()) ... answer.GetResponseHeader("Date") ...
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/net/WebRequest.h"

#include <optional>
#include <string>

namespace Engine::Net {

class WebClient {
public:
    static Task<WebResponse> Send(WebRequest request, CancellationToken token = {});
    static Task<WebResponse> Head(std::string url, float timeoutSeconds, CancellationToken token = {});
    static Task<WebResponse> Get(std::string url, float timeoutSeconds, CancellationToken token = {});
    static Task<WebResponse> Post(std::string url, std::string body, std::string contentType, float timeoutSeconds,
                                  CancellationToken token = {});

    // Whether the device has any network besides its own loopback. Without one no request is
    // worth sending.
    static bool IsNetworkReachable();
    // Fix the answer of IsNetworkReachable (nothing: ask the device again). Fixed to false, every
    // request fails at once with a connection error, as on a device without a network.
    static void SetReachabilityOverride(std::optional<bool> reachable);

    // Transfers still running, the worker's count (tests).
    static size_t ActiveTransfers();
    // Drops every transfer and joins the worker; the next request starts it again.
    static void Shutdown();

    // Answers larger than this are cut off and reported as a connection error.
    static constexpr size_t MaxBodyBytes = 1 << 20;
};

}  // namespace Engine::Net
