#pragma once
// A small HTTP/1.1 server on 127.0.0.1 and a free port, for tests of the web client and the
// services over it. One connection at a time on its own thread; every request is recorded and
// answered by the handler (Connection: close). Never reaches past the machine.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

class LocalHttpServer {
public:
    struct Request {
        std::string Method;
        std::string Target;  // path and query as sent
        std::vector<std::pair<std::string, std::string>> Headers;
        std::string Body;
    };
    struct Response {
        int Status = 200;
        std::vector<std::pair<std::string, std::string>> Headers;
        std::string Body;
        int DelayMs = 0;  // wait before answering (time-outs)
    };
    using Handler = std::function<Response(const Request&)>;

    explicit LocalHttpServer(Handler handler = {}) : _handler(std::move(handler)) {
        if (!_handler) _handler = [](const Request&) { return Response{}; };
        Start();
    }
    ~LocalHttpServer() {
        Stop();
        if (_held >= 0) ::close(_held);
    }
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int Port() const { return _port; }
    std::string Url(const std::string& path = "/") const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }
    void SetHandler(Handler handler) {
        std::lock_guard lock(_mutex);
        _handler = std::move(handler);
    }
    std::vector<Request> Requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    size_t RequestCount() const {
        std::lock_guard lock(_mutex);
        return _requests.size();
    }

    // Closes the port: later requests are refused. The port stays held (bound, never listening)
    // until Start opens it again or the server goes, so no other server of a test running beside
    // this one can take it and answer in its place.
    void Stop() {
        _stopping = true;
        if (_thread.joinable()) _thread.join();
        if (_listener < 0) return;
        // The holder is bound beside the listener before the listener closes: the port is never free.
        const int holder = BoundSocket(_port, true);
        ::close(_listener);
        _listener = -1;
        if (_held >= 0) ::close(_held);
        _held = holder;
    }
    void Start() {
        if (_listener >= 0) return;
        int socket = _held >= 0 ? _held : BoundSocket(_port);
        _held = -1;
        if (socket < 0 || ::listen(socket, 16) != 0) {
            if (socket >= 0) ::close(socket);
            return;
        }
        _listener = socket;
        sockaddr_in address{};
        socklen_t length = sizeof address;
        ::getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _stopping = false;
        _thread = std::thread([this] { Serve(); });
    }

private:
    // A socket on 127.0.0.1 and the port (0: any free one), not yet listening; -1 when the port
    // cannot be had. Port sharing lets the holder join the listener on its port (a port handed
    // out for 0 is never a shared one). The holder takes no address reuse, so a socket that
    // asks for it cannot bind beside the idle holder.
    static int BoundSocket(int port, bool holder = false) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd < 0) return -1;
        int yes = 1;
        if (!holder) ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEPORT, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            ::close(fd);
            return -1;
        }
        return fd;
    }

    void Serve() {
        while (!_stopping) {
            pollfd watch{_listener, POLLIN, 0};
            if (::poll(&watch, 1, 20) <= 0) continue;
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) continue;
            Answer(client);
            ::close(client);
        }
    }

    static bool ReadMore(int client, std::string& buffer) {
        pollfd watch{client, POLLIN, 0};
        if (::poll(&watch, 1, 2000) <= 0) return false;
        char chunk[4096];
        const ssize_t got = ::recv(client, chunk, sizeof chunk, 0);
        if (got <= 0) return false;
        buffer.append(chunk, static_cast<size_t>(got));
        return true;
    }

    void Answer(int client) {
        std::string buffer;
        size_t headerEnd;
        while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos)
            if (!ReadMore(client, buffer)) return;
        Request request;
        size_t lineEnd = buffer.find("\r\n");
        const std::string first = buffer.substr(0, lineEnd);
        const size_t space1 = first.find(' ');
        const size_t space2 = first.find(' ', space1 + 1);
        request.Method = first.substr(0, space1);
        request.Target = first.substr(space1 + 1, space2 - space1 - 1);
        size_t contentLength = 0;
        for (size_t pos = lineEnd + 2; pos < headerEnd;) {
            const size_t end = buffer.find("\r\n", pos);
            const std::string line = buffer.substr(pos, end - pos);
            const size_t colon = line.find(':');
            if (colon != std::string::npos) {
                std::string name = line.substr(0, colon);
                std::string value = line.substr(colon + 1);
                while (!value.empty() && value.front() == ' ') value.erase(0, 1);
                std::string lower = name;
                for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                if (lower == "content-length") contentLength = std::stoul(value);
                request.Headers.emplace_back(std::move(name), std::move(value));
            }
            pos = end + 2;
        }
        while (buffer.size() < headerEnd + 4 + contentLength)
            if (!ReadMore(client, buffer)) break;
        request.Body = buffer.substr(headerEnd + 4, contentLength);

        Handler handler;
        {
            std::lock_guard lock(_mutex);
            _requests.push_back(request);
            handler = _handler;
        }
        const Response response = handler(request);
        for (int waited = 0; waited < response.DelayMs && !_stopping; waited += 10)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::string text = "HTTP/1.1 " + std::to_string(response.Status) + " Answer\r\n";
        for (const auto& [name, value] : response.Headers) text += name + ": " + value + "\r\n";
        text += "Content-Length: " + std::to_string(response.Body.size()) + "\r\nConnection: close\r\n\r\n";
        if (request.Method != "HEAD") text += response.Body;
        ::send(client, text.data(), text.size(), MSG_NOSIGNAL);
    }

    Handler _handler;
    mutable std::mutex _mutex;
    std::vector<Request> _requests;
    std::thread _thread;
    std::atomic<bool> _stopping{false};
    int _listener = -1;
    int _held = -1;  // the port kept while stopped
    int _port = 0;
};

}  // namespace TestSupport
