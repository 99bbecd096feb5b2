/*
 * Runs HTTP transfers on one background thread and hands each answer to the coroutine that asked
 * for it. Send wraps a request in a shared Pending, queues it with the worker and suspends; the
 * worker's loop drives curl, fills in the response and sets `done`, which the coroutine's wait
 * looks at. A coroutine that ends early sets `abandoned` instead, and the worker drops the
 * transfer. The thread starts with the first request and ends at Shutdown, where whatever is
 * unfinished fails so that no wait is left hanging.
 */
#include "platform/net/WebClient.h"

#include "platform/async/OperationCanceled.h"
#include "platform/async/Scheduler.h"
#include "platform/core/Log.h"

#include <curl/curl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cmath>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace Engine::Net {
namespace {

// One transfer. The worker owns the curl side; the main thread reads the response once `done`
// is set, and sets `abandoned` when nobody waits for it any more.
struct Pending {
    WebRequest request;
    WebResponse response;
    std::atomic<bool> done{false};
    std::atomic<bool> abandoned{false};

    // Set by Begin and freed by Release. curl keeps only a pointer to the header list, so the list
    // has to live as long as the transfer.
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    bool tooLarge = false;
};

// The limit is checked before the append, so a body of exactly MaxBodyBytes passes and one byte
// more ends the transfer with the body still within the limit.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& pending = *static_cast<Pending*>(user);
    const size_t bytes = size * count;
    if (pending.response.Body.size() + bytes > WebClient::MaxBodyBytes) {
        pending.tooLarge = true;
        return 0;  // ends the transfer with a write error
    }
    pending.response.Body.append(data, bytes);
    return bytes;
}

// The result points into the caller's text and copies nothing. Header lines arrive with their line
// ending, which goes here as white space too.
std::string_view Trim(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    return text;
}

// curl calls this once per header line. A return other than the full byte count would abort the
// transfer, so skipped lines still report all their bytes.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& pending = *static_cast<Pending*>(user);
    const size_t bytes = size * count;
    const std::string_view line(data, bytes);
    // A new status line (after an interim 100 answer) starts the headers afresh.
    if (line.rfind("HTTP/", 0) == 0) {
        pending.response.Headers.clear();
        return bytes;
    }
    // Splitting at the first colon keeps later ones in the value: "Host: a:80" gives "Host" and
    // "a:80". The blank line that closes the headers has no colon and is passed over, as is
    // everything past 200 headers.
    const size_t colon = line.find(':');
    if (colon == std::string_view::npos || pending.response.Headers.size() >= 200) return bytes;
    pending.response.Headers.emplace_back(std::string(Trim(line.substr(0, colon))),
                                          std::string(Trim(line.substr(colon + 1))));
    return bytes;
}

// A timeout of 0 would switch the caller's limit off in curl, so zero, negative and NaN seconds
// become 1 ms, and rounding up keeps tiny values above 0: 0.0004 s gives 1, 1.5 s gives 1500.
long Milliseconds(float seconds) {
    if (!(seconds > 0.0f)) return 1;
    return static_cast<long>(std::ceil(static_cast<double>(seconds) * 1000.0));
}

// `_multi` doubles as the running flag: it is set before the thread starts and cleared only after
// the join, which is why the worker may use it without the lock.
class Worker {
public:
    ~Worker() { Stop(); }

    void Submit(std::shared_ptr<Pending> pending) {
        std::lock_guard lock(_mutex);
        if (!_multi) Start();
        _incoming.push_back(std::move(pending));
        curl_multi_wakeup(_multi);
    }

    void Wake() {
        std::lock_guard lock(_mutex);
        if (_multi) curl_multi_wakeup(_multi);
    }

    void Stop() {
        {
            std::lock_guard lock(_mutex);
            if (!_multi) return;
            _stopping = true;
            curl_multi_wakeup(_multi);
        }
        // The lock has to be free here: Run takes it to read `_stopping`, so joining while holding
        // it would deadlock.
        if (_thread.joinable()) _thread.join();
        std::lock_guard lock(_mutex);
        for (auto& pending : _incoming) Fail(*pending, "the web client stopped");
        _incoming.clear();
        curl_multi_cleanup(_multi);
        _multi = nullptr;
        _stopping = false;
    }

    size_t Active() const { return _activeCount.load(); }

private:
    // Under the lock.
    void Start() {
        static std::once_flag global;
        std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        _multi = curl_multi_init();
        _thread = std::thread([this] { Run(); });
    }

    // `done` is stored last, with release order: once a reader sees it, Result and Error are
    // complete and nothing writes the response after that.
    static void Fail(Pending& pending, std::string why) {
        pending.response.Result = WebResult::ConnectionError;
        pending.response.Error = std::move(why);
        pending.done.store(true, std::memory_order_release);
    }

    void Begin(const std::shared_ptr<Pending>& pending) {
        const WebRequest& request = pending->request;
        CURL* easy = curl_easy_init();
        if (!easy) {
            Fail(*pending, "no transfer could be made");
            return;
        }
        pending->easy = easy;
        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        // A raw pointer, so that Run can get from a finished handle back to its Pending; the
        // shared pointer in `_active` keeps it alive until the transfer ends.
        curl_easy_setopt(easy, CURLOPT_PRIVATE, pending.get());
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // A transfer dropped while its name is still being looked up leaves the lookup to finish
        // on its own instead of holding up the client (offline, that lookup can take seconds).
        curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        // Redirects are not followed: a 302 comes back as a Success with its Location among the
        // headers.
        curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(request.TimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.TimeoutSeconds));
        curl_easy_setopt(easy, CURLOPT_USERAGENT, "railtrip");
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, pending.get());
        curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(easy, CURLOPT_HEADERDATA, pending.get());
        switch (request.Method) {
            case WebMethod::Head: curl_easy_setopt(easy, CURLOPT_NOBODY, 1L); break;
            case WebMethod::Get: curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L); break;
            case WebMethod::Post:
                curl_easy_setopt(easy, CURLOPT_POST, 1L);
                // The size goes first because COPYPOSTFIELDS copies that many bytes; without it
                // the copy would stop at the first zero byte.
                curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
                curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
                break;
        }
        for (const auto& [name, value] : request.Headers)
            pending->headers = curl_slist_append(pending->headers, (name + ": " + value).c_str());
        if (pending->headers) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, pending->headers);
        if (curl_multi_add_handle(_multi, easy) != CURLM_OK) {
            Release(*pending);
            Fail(*pending, "the transfer could not start");
            return;
        }
        _active.push_back(pending);
    }

    static void Release(Pending& pending) {
        if (pending.easy) curl_easy_cleanup(pending.easy);
        if (pending.headers) curl_slist_free_all(pending.headers);
        pending.easy = nullptr;
        pending.headers = nullptr;
    }

    // The status is read and the handle taken out of the multi before Release frees it. A status
    // from 400 up is a ProtocolError though the transfer itself worked, so a 404 still carries its
    // headers and body.
    void Finish(Pending& pending, CURLcode code) {
        long status = 0;
        curl_easy_getinfo(pending.easy, CURLINFO_RESPONSE_CODE, &status);
        curl_multi_remove_handle(_multi, pending.easy);
        Release(pending);
        WebResponse& response = pending.response;
        response.Status = status;
        if (code == CURLE_OK) {
            response.Result = status >= 400 ? WebResult::ProtocolError : WebResult::Success;
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            response.Result = WebResult::Timeout;
            response.Error = curl_easy_strerror(code);
        } else {
            response.Result = WebResult::ConnectionError;
            response.Error = pending.tooLarge ? "the answer was too large" : curl_easy_strerror(code);
        }
        pending.done.store(true, std::memory_order_release);
    }

    void DropAbandoned() {
        for (auto& pending : _active) {
            if (!pending->abandoned.load()) continue;
            curl_multi_remove_handle(_multi, pending->easy);
            Release(*pending);
            Fail(*pending, "nobody waits for it");
        }
        Prune();
    }

    void Prune() {
        _active.erase(std::remove_if(_active.begin(), _active.end(),
                                     [](const std::shared_ptr<Pending>& p) { return p->done.load(); }),
                      _active.end());
        _activeCount.store(_active.size());
    }

    void Run() {
        std::vector<std::shared_ptr<Pending>> starting;
        for (;;) {
            {
                std::lock_guard lock(_mutex);
                if (_stopping) break;
                starting.swap(_incoming);
            }
            for (auto& pending : starting) Begin(pending);
            starting.clear();
            // Comes after Begin so that a request abandoned while still queued is dropped before
            // curl_multi_perform moves it along.
            DropAbandoned();

            int running = 0;
            curl_multi_perform(_multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
                if (message->msg != CURLMSG_DONE) continue;
                Pending* pending = nullptr;
                curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &pending);
                // The result code is passed by value: removing the handle in Finish makes
                // `message` invalid.
                if (pending) Finish(*pending, message->data.result);
            }
            Prune();
            curl_multi_poll(_multi, nullptr, 0, 200, nullptr);
        }
        for (auto& pending : _active) {
            curl_multi_remove_handle(_multi, pending->easy);
            Release(*pending);
            Fail(*pending, "the web client stopped");
        }
        _active.clear();
        _activeCount.store(0);
    }

    std::mutex _mutex;
    CURLM* _multi = nullptr;
    std::thread _thread;
    bool _stopping = false;
    std::vector<std::shared_ptr<Pending>> _incoming;
    std::vector<std::shared_ptr<Pending>> _active;  // worker thread only
    std::atomic<size_t> _activeCount{0};
};

Worker& TheWorker() {
    static Worker worker;
    return worker;
}

std::optional<bool>& ReachabilityOverride() {
    static std::optional<bool> value;
    return value;
}

// The acquire load pairs with the release store in Fail and Finish, so the response can be read
// once Ready is true.
struct RequestWait final : Async::detail::Wait {
    std::shared_ptr<Pending> pending;
    bool Ready() override { return pending->done.load(std::memory_order_acquire); }
};

struct RequestAwaiter {
    RequestWait& wait;
    bool await_ready() const noexcept { return wait.pending->done.load(std::memory_order_acquire); }
    void await_suspend(std::coroutine_handle<> awaiting) {
        wait.handle = awaiting;
        Async::Scheduler::Register(wait);
    }
    void await_resume() const {
        if (wait.canceled) throw OperationCanceled();
    }
};

// Tells the worker to drop the transfer when the routine ends before the answer.
struct AbandonGuard {
    std::shared_ptr<Pending> pending;
    // After a normal answer there is nothing to drop. Otherwise the flag is set before the wake,
    // so that the woken worker finds it.
    ~AbandonGuard() {
        if (pending->done.load()) return;
        pending->abandoned.store(true);
        TheWorker().Wake();
    }
};

bool IsWebAddress(std::string_view url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

}  // namespace

Task<WebResponse> WebClient::Send(WebRequest request, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    if (!IsWebAddress(request.Url)) {
        WebResponse refused;
        refused.Error = "not an http or https address";
        co_return refused;
    }
    // Looks at the override alone; the interfaces are not scanned, so without an override even an
    // offline request goes on to curl.
    if (const auto reachable = ReachabilityOverride(); reachable && !*reachable) {
        // A device without a network fails at once, in the frame that asked.
        WebResponse refused;
        refused.Error = "no network";
        co_return refused;
    }
    if (!Async::Scheduler::IsInstalled()) {
        WebResponse refused;
        refused.Error = "no frame loop to come back to";
        co_return refused;
    }
    auto pending = std::make_shared<Pending>();
    pending->request = std::move(request);
    TheWorker().Submit(pending);

    AbandonGuard guard{pending};
    RequestWait wait;
    wait.pending = pending;
    wait.token = std::move(token);
    co_await RequestAwaiter{wait};
    co_return std::move(pending->response);
}

Task<WebResponse> WebClient::Head(std::string url, float timeoutSeconds, CancellationToken token) {
    WebRequest request;
    request.Method = WebMethod::Head;
    request.Url = std::move(url);
    request.TimeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(token));
}

Task<WebResponse> WebClient::Get(std::string url, float timeoutSeconds, CancellationToken token) {
    WebRequest request;
    request.Method = WebMethod::Get;
    request.Url = std::move(url);
    request.TimeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(token));
}

Task<WebResponse> WebClient::Post(std::string url, std::string body, std::string contentType, float timeoutSeconds,
                                  CancellationToken token) {
    WebRequest request;
    request.Method = WebMethod::Post;
    request.Url = std::move(url);
    request.Body = std::move(body);
    // With no type given, curl adds its own form type, application/x-www-form-urlencoded.
    if (!contentType.empty()) request.Headers.emplace_back("Content-Type", std::move(contentType));
    request.TimeoutSeconds = timeoutSeconds;
    return Send(std::move(request), std::move(token));
}

// One running interface with an IP address, loopback aside, is enough. That shows a network is
// there, not that a server can be reached.
bool WebClient::IsNetworkReachable() {
    if (auto fixed = ReachabilityOverride()) return *fixed;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return true;  // cannot tell: let the request find out
    bool reachable = false;
    for (ifaddrs* it = list; it && !reachable; it = it->ifa_next) {
        if (!it->ifa_addr || (it->ifa_flags & IFF_LOOPBACK) || !(it->ifa_flags & IFF_UP) ||
            !(it->ifa_flags & IFF_RUNNING))
            continue;
        const int family = it->ifa_addr->sa_family;
        reachable = family == AF_INET || family == AF_INET6;
    }
    freeifaddrs(list);
    return reachable;
}

// An empty value removes the override and brings the interface scan back.
void WebClient::SetReachabilityOverride(std::optional<bool> reachable) { ReachabilityOverride() = reachable; }

size_t WebClient::ActiveTransfers() { return TheWorker().Active(); }

// Blocks until the worker thread has ended. A later Send starts a new one.
void WebClient::Shutdown() { TheWorker().Stop(); }

}  // namespace Engine::Net
