#pragma once
// One attempt per run to learn the real time from the "Date" header of HTTP answers, so that
// moving the device clock does not move the game clock.
#include "platform/async/Task.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Runtime::Services::Times {

// What one HEAD request brought back.
struct HeadAnswer {
    bool Connected = false;  // false: no network, or the request could not be sent
    bool Success = false;    // the request's result was success
    std::string DateHeader;  // empty when the header is missing
};

class TimeSync {
public:
    // (address, time-out in seconds) -> the answer; the web client's HEAD unless a test puts its
    // own. Without one there is no connection and the game runs on the device clock.
    using HeadRequest = std::function<Engine::Task<HeadAnswer>(std::string address, int timeoutSeconds)>;

    static constexpr int RequestTimeoutSeconds = 3;
    // A first correction further from the device clock than this (either way) is taken only when a
    // second server's time agrees with it within AgreeToleranceSec: one server can be wrong, but two
    // that agree mean the device clock is (a clock a year behind, a clock reset to 2000).
    static constexpr int64_t MaxFirstOffsetSec = 86400;
    static constexpr int64_t AgreeToleranceSec = 60;
    // Real seconds between two passes whose servers answered without a usable time: a server that
    // answers 500 at once must not be asked hundreds of times a second.
    static constexpr float PassPauseSeconds = 1.0f;

    // Tries every endpoint in order, pass after pass, until one answers or `budgetSeconds` of real
    // time have passed. True when the clock has been corrected in this run.
    static Engine::Task<bool> SyncAsync(float budgetSeconds);
    // One HEAD request; true when it read the server time and handed it to the clock.
    static Engine::Task<bool> TryGetTime(std::string address);

    // RFC 1123 ("Sun, 06 Nov 1994 08:49:37 GMT") to Unix seconds; nothing when it does not parse.
    static std::optional<int64_t> ParseHttpDate(std::string_view text);

    static const std::vector<std::string>& Urls();
    static void SetUrls(std::vector<std::string> urls);
    static void SetHeadRequest(HeadRequest request);
    // The game's own request: a HEAD through the web client, none without a network.
    static Engine::Task<HeadAnswer> WebHead(std::string address, int timeoutSeconds);
    static bool IsDone() { return _isDone; }
    static bool IsRunning() { return _isRunning; }
    // A fresh process (tests): no sync done, the endpoints of the settings, no connection.
    static void ResetForTests();

private:
    enum class Attempt { NoConnection, Failed, Applied };
    static Engine::Task<Attempt> Try(std::string address);
    static Engine::Task<bool> RunPasses(float budgetSeconds);

    static inline bool _isRunning = false;
    static inline bool _isDone = false;
};

}  // namespace Game::Runtime::Services::Times
