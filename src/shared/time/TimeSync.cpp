/*
 * Corrects the game clock from the Date header of HTTP answers. SyncAsync admits one run at a time
 * and hands over to RunPasses, which asks the addresses in order through Try until one attempt is
 * applied, the budget is spent or a whole pass finds no connection. Try sends the request, parses
 * the header, adds half the round trip and passes the result to TimeExtensions, holding back a
 * far-off first time until another address confirms it. The address list, the request function,
 * the held answer and the log flags are statics shared by all calls.
 */
#include "shared/time/TimeSync.h"

#include "platform/async/Awaitables.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/WebClient.h"
#include "platform/sdk/ServiceSettings.h"
#include "shared/time/TimeExtensions.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <utility>

namespace Game::Runtime::Services::Times {

using Util::Extensions::TimeExtensions;

namespace {

// The settings name a connectivity check (204, no body) first, then the home page of a large
// public site.
std::vector<std::string> DefaultUrls() { return Engine::ServiceSettings::GetStrings({"TimeSync", "Urls"}); }

// Built on first use, so the settings are not read during static initialisation; SetUrls and
// ResetForTests replace the contents in place.
std::vector<std::string>& UrlList() {
    static std::vector<std::string> urls = DefaultUrls();
    return urls;
}

}  // namespace

// Without a network the default answer goes back, with Connected false. Any result other than
// ConnectionError counts as connected, even an unsuccessful one, and that is what lets RunPasses
// try another pass.
Engine::Task<HeadAnswer> TimeSync::WebHead(std::string address, int timeoutSeconds) {
    HeadAnswer answer;
    if (!Engine::Net::WebClient::IsNetworkReachable()) co_return answer;
    const auto response = co_await Engine::Net::WebClient::Head(std::move(address), static_cast<float>(timeoutSeconds));
    answer.Connected = response.Result != Engine::Net::WebResult::ConnectionError;
    answer.Success = response.IsSuccess();
    answer.DateHeader = response.GetResponseHeader("Date").value_or(std::string());
    co_return answer;
}

namespace {

// Starts as WebHead. An empty function is allowed and makes Try answer NoConnection; ResetForTests
// leaves it that way.
TimeSync::HeadRequest& Request() {
    static TimeSync::HeadRequest request = TimeSync::WebHead;
    return request;
}

// Each kind of bad answer is worth one line per run, not one per attempt.
bool _loggedUnreadable = false;
bool _loggedFarOff = false;

// A far-off time one server gave in this pass, waiting for another server to agree.
struct FarAnswer {
    std::string Address;
    // Server seconds minus device seconds, positive when the device is behind. Keeping the
    // difference rather than the time lets answers taken seconds apart be compared.
    int64_t Apart = 0;
};
std::optional<FarAnswer> _farAnswer;

// Days from 1970-01-01 to the civil date (proleptic Gregorian).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Day of that shifted year, with 1 March as 0. For 6 November: (153 * 8 + 2) / 5 = 245, plus 6
    // - 1 gives 250.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 Gregorian years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // 1994-11-06 gives 4 * 146097 + 144155 - 719468 = 9075.
    return era * 146097 + doe - 719468;
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int64_t y, int m) {
    static constexpr std::array<int, 12> days{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[static_cast<size_t>(m - 1)];
}

// Takes at most maxCount digits and leaves pos behind them. A surplus digit stays in the text, so
// the Expect that follows it fails.
bool ReadDigits(std::string_view text, size_t& pos, size_t minCount, size_t maxCount, int64_t& out) {
    size_t count = 0;
    out = 0;
    while (pos < text.size() && count < maxCount && text[pos] >= '0' && text[pos] <= '9') {
        out = out * 10 + (text[pos] - '0');
        ++pos;
        ++count;
    }
    return count >= minCount;
}

// Moves pos only on a match. pos must not lie past the end of the text, since substr would throw;
// a text that is merely too short simply does not match.
bool Expect(std::string_view text, size_t& pos, std::string_view literal) {
    if (text.substr(pos, literal.size()) != literal) return false;
    pos += literal.size();
    return true;
}

}  // namespace

std::optional<int64_t> TimeSync::ParseHttpDate(std::string_view text) {
    static constexpr std::array<std::string_view, 7> weekdays{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    // Parsing goes on at position 3, which has to lie within the text.
    if (text.size() < 3) return std::nullopt;

    int weekday = -1;
    for (size_t i = 0; i < weekdays.size(); ++i)
        if (text.substr(0, 3) == weekdays[i]) weekday = static_cast<int>(i);
    size_t pos = 3;
    if (weekday < 0 || !Expect(text, pos, ", ")) return std::nullopt;

    int64_t day = 0, year = 0, hour = 0, minute = 0, second = 0;
    if (!ReadDigits(text, pos, 1, 2, day) || !Expect(text, pos, " ")) return std::nullopt;
    int month = 0;
    for (size_t i = 0; i < months.size(); ++i)
        if (text.substr(pos, 3) == months[i]) month = static_cast<int>(i) + 1;
    if (month == 0) return std::nullopt;
    pos += 3;
    if (!Expect(text, pos, " ") || !ReadDigits(text, pos, 4, 4, year) || !Expect(text, pos, " ")) return std::nullopt;
    if (!ReadDigits(text, pos, 2, 2, hour) || !Expect(text, pos, ":") || !ReadDigits(text, pos, 2, 2, minute) ||
        !Expect(text, pos, ":") || !ReadDigits(text, pos, 2, 2, second))
        return std::nullopt;
    if (!Expect(text, pos, " GMT") || pos != text.size()) return std::nullopt;
    // The month is already known to be 1 to 12, so the table lookup in DaysInMonth stays in range.
    // A leap second written as 60 is refused.
    if (year < 1 || day < 1 || day > DaysInMonth(year, month) || hour > 23 || minute > 59 || second > 59)
        return std::nullopt;

    const int64_t days = DaysFromCivil(year, month, day);
    // 1970-01-01 was a Thursday; a header that names another weekday for its date is not trusted.
    const int64_t actualWeekday = ((days % 7) + 7 + 4) % 7;
    // For 1994-11-06, 9075 % 7 = 3 and (3 + 7 + 4) % 7 = 0, which is "Sun" in the table. The added
    // 7 keeps the result from going negative for dates before 1970.
    if (actualWeekday != weekday) return std::nullopt;
    return days * 86400 + hour * 3600 + minute * 60 + second;
}

const std::vector<std::string>& TimeSync::Urls() { return UrlList(); }
void TimeSync::SetUrls(std::vector<std::string> urls) { UrlList() = std::move(urls); }
void TimeSync::SetHeadRequest(HeadRequest request) { Request() = std::move(request); }

// The offset in TimeExtensions is not touched here; a test that needs the plain device clock calls
// ResetOffset as well.
void TimeSync::ResetForTests() {
    _isRunning = false;
    _isDone = false;
    _loggedUnreadable = false;
    _loggedFarOff = false;
    _farAnswer.reset();
    UrlList() = DefaultUrls();
    Request() = nullptr;
}

Engine::Task<TimeSync::Attempt> TimeSync::Try(std::string address) {
    // A copy of its own, so that SetHeadRequest can replace the shared function while this request
    // is still awaited.
    HeadRequest request = Request();
    if (!request) co_return Attempt::NoConnection;

    const double start = Engine::Clock::UnixSecondsPrecise();
    HeadAnswer answer;
    // A standard exception counts as a failed attempt and the next address gets its turn. Anything
    // else passes through to the caller.
    try {
        answer = co_await request(address, RequestTimeoutSeconds);
    } catch (const std::exception& e) {
        Engine::Log::Debug("[TimeSync] Request failed: {0}", e.what());
        co_return Attempt::Failed;
    }
    const double end = Engine::Clock::UnixSecondsPrecise();
    if (!answer.Connected) co_return Attempt::NoConnection;
    if (!answer.Success || answer.DateHeader.empty()) co_return Attempt::Failed;

    const auto server = ParseHttpDate(answer.DateHeader);
    if (!server) {
        if (!std::exchange(_loggedUnreadable, true))
            Engine::Log::Warning("[TimeSync] A server's Date header does not read as a time; the game keeps its clock");
        co_return Attempt::Failed;
    }
    // The header is taken to be written midway through the trip, so half of it has passed since.
    // With 1000 in the header and a trip of 3 s the result is floor(1001.5) = 1001.
    const double halfTrip = (end - start) * 0.5;
    const auto serverSeconds = static_cast<int64_t>(std::floor(static_cast<double>(*server) + halfTrip));
    // A first correction of more than a day from one server alone says more about that server than
    // about the device: taking it would move every timer and offer of the save by days. A second
    // server that agrees settles it.
    const int64_t apart = serverSeconds - Engine::Clock::UnixSeconds();
    // Applies only while no offset is set; exactly one day either way still passes without a
    // second opinion.
    if (TimeExtensions::OffsetSec() == 0 && (apart > MaxFirstOffsetSec || apart < -MaxFirstOffsetSec)) {
        // An address cannot confirm itself. If one server puts the device 90000 s behind and
        // another 90030 s, they differ by 30 s, within the tolerance, and the second one's time is
        // applied.
        const bool agreed = _farAnswer && _farAnswer->Address != address &&
                            std::llabs(_farAnswer->Apart - apart) <= AgreeToleranceSec;
        if (!agreed) {
            // The first far-off answer stays the reference for the others; only the same address
            // may renew it.
            if (!_farAnswer || _farAnswer->Address == address) _farAnswer = FarAnswer{address, apart};
            if (!std::exchange(_loggedFarOff, true))
                Engine::Log::Warning("[TimeSync] A server's time lies {} h from the device clock; the game waits for a "
                                     "second server to agree",
                                     apart / 3600);
            co_return Attempt::Failed;
        }
        Engine::Log::Warning("[TimeSync] The device clock is {} h off the servers' time; the game runs on the servers'",
                             -apart / 3600);
    }
    // The attempt counts as applied even when the time lies within the clock's threshold and the
    // offset stays as it was.
    TimeExtensions::ApplyServerTime(serverSeconds);
    co_return Attempt::Applied;
}

// Does not set _isDone, so a later SyncAsync still sends its requests.
Engine::Task<bool> TimeSync::TryGetTime(std::string address) {
    co_return (co_await Try(std::move(address))) == Attempt::Applied;
}

Engine::Task<bool> TimeSync::SyncAsync(float budgetSeconds) {
    // A call during a running sync does not wait for it; it gets the state of the moment.
    if (_isRunning) co_return _isDone;
    // A later call after a success needs no request: the clock is already corrected.
    if (_isDone) co_return true;

    _isRunning = true;
    bool done = false;
    // The flag must be cleared on an exception too, or every later call would return at the check
    // above and no sync could run again.
    try {
        done = co_await RunPasses(budgetSeconds);
    } catch (...) {
        _isRunning = false;
        throw;
    }
    _isRunning = false;
    co_return done;
}

Engine::Task<bool> TimeSync::RunPasses(float budgetSeconds) {
    const double startMark = Engine::Time::RealtimeSinceStartup();
    // The budget is checked only between passes: a pass once begun goes through all its addresses,
    // and a budget of 0 sends no request.
    while (!_isDone && Engine::Time::RealtimeSinceStartup() - startMark < budgetSeconds) {
        bool anyConnected = false;
        // Two servers have to agree within one pass; a far-off answer from an earlier pass does
        // not count.
        _farAnswer.reset();
        // Copied because SetUrls may replace the list while a request is awaited, which would
        // leave the loop with dangling references.
        const std::vector<std::string> urls = Urls();
        for (const auto& url : urls) {
            const Attempt attempt = co_await Try(url);
            if (attempt == Attempt::Applied) {
                _isDone = true;
                co_return true;
            }
            anyConnected = anyConnected || attempt != Attempt::NoConnection;
        }
        // Without any connection another pass cannot do better; and failures that come back at
        // once must not spin the main thread for the whole budget.
        if (!anyConnected) break;
        co_await Engine::Async::DelayRealtime(PassPauseSeconds);
    }
    co_return false;
}

}  // namespace Game::Runtime::Services::Times
