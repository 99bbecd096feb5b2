#pragma once
// One web request and what came back. A request never throws to its caller: every way it can go
// wrong (no network, a time-out, an error status, a body that is too large) is a result.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Net {

enum class WebMethod { Head, Get, Post };

enum class WebResult {
    Success,          // an answer with a status below 400
    ConnectionError,  // no answer: no network, refused, unknown host, a broken answer
    ProtocolError,    // an answer with an error status (4xx, 5xx)
    Timeout,          // no complete answer within the time-out
};

using WebHeaders = std::vector<std::pair<std::string, std::string>>;

struct WebRequest {
    WebMethod Method = WebMethod::Get;
    std::string Url;  // http or https only
    WebHeaders Headers;
    std::string Body;  // POST only
    float TimeoutSeconds = 10.0f;
};

struct WebResponse {
    WebResult Result = WebResult::ConnectionError;
    long Status = 0;  // 0 when no answer came
    WebHeaders Headers;
    std::string Body;
    std::string Error;  // why it failed, without the address

    bool IsSuccess() const { return Result == WebResult::Success; }
    // The first header of that name, case-insensitive; nothing when it is missing.
    std::optional<std::string> GetResponseHeader(std::string_view name) const;
};

// The address as it may be written to a log: scheme, host and port only. A path can carry a token
// as well as a query can, and neither a user name nor a password is ever shown.
std::string RedactUrl(std::string_view url);

}  // namespace Engine::Net
