// The test HTTP server. Connection threads wait on the stop pipe, so the silent route ends when
// the server is destroyed rather than when a timer runs out.
#include "tests/support/TestHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Serves canned HTTP replies on a loopback port. The constructor opens the listening socket and
// starts acceptLoop(), which hands every accepted client to a thread running serve(); that reads
// one request head, records its first line and answers from the added routes or else the built-in
// paths. The request list, the routes and the released flag are guarded by mutex_, and changed_
// wakes those waiting on them. Shutdown relies on two signals: changed_ for threads waiting on the
// condition and the stop pipe for threads blocked in poll().
bool sendAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        // send() may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // has hung up into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

bool sendText(int fd, const std::string& text) {
    return sendAll(fd, text.data(), text.size());
}

}  // namespace

TestHttpServer::TestHttpServer(size_t bigBodyBytes) : bigBodyBytes_(bigBodyBytes) {
    if (::pipe(stopPipe_) != 0)
        return;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return;
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the kernel pick a free one, so parallel runs do not collide; getsockname() below
    // reads back which it was.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(fd, 16) != 0) {
        ::close(fd);
        return;
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Set before the thread starts, since acceptLoop() polls it at once.
    listenFd_ = fd;
    acceptThread_ = std::thread([this] { acceptLoop(); });
}

TestHttpServer::~TestHttpServer() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Changed under the lock so that a /hold thread cannot check the flag, miss the
        // notification and then sleep on.
        stopping_ = true;
    }
    changed_.notify_all();
    if (stopPipe_[1] >= 0) {
        // No thread reads this byte, so the pipe stays readable and the one write wakes every
        // poll() on it, now or later.
        const char byte = 1;
        [[maybe_unused]] ssize_t n = ::write(stopPipe_[1], &byte, 1);
    }
    // Joined before the connections: once it has ended, nothing adds to connections_ while the
    // loop walks it. The descriptors are closed last, when no thread can still be polling them.
    if (acceptThread_.joinable())
        acceptThread_.join();
    for (auto& connection : connections_)
        connection.join();
    if (listenFd_ >= 0)
        ::close(listenFd_);
    for (int fd : stopPipe_) {
        if (fd >= 0)
            ::close(fd);
    }
}

std::string TestHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void TestHttpServer::addRoute(const std::string& target, int status, const std::string& body,
                              const std::string& contentType) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[target] = {status, body, contentType};
}

std::vector<std::string> TestHttpServer::requests() {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

bool TestHttpServer::waitForRequests(const std::string& path, size_t count, double timeoutSeconds) {
    // The whole request line is compared, so only GET requests for exactly this path count, any
    // query string included.
    const std::string line = "GET " + path + " HTTP/1.1";
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [&] {
        return size_t(std::count(requests_.begin(), requests_.end(), line)) >= count;
    });
}

void TestHttpServer::releaseHeld() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Never set back, so later requests for /hold are answered at once.
        released_ = true;
    }
    changed_.notify_all();
}

void TestHttpServer::acceptLoop() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0)
            continue;
        // Checked before accepting, so a stop wins over a client that is already waiting.
        if (fds[1].revents || stopping_)
            return;
        const int client = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0)
            continue;
        std::lock_guard<std::mutex> lock(mutex_);
        // The descriptor is closed here, after serve(), so each early return inside it still ends
        // the connection.
        connections_.emplace_back([this, client] {
            serve(client);
            ::close(client);
        });
    }
}

void TestHttpServer::serve(int fd) {
    std::string head;
    char buffer[4096];
    // A head may arrive in several pieces; the blank line marks its end. The stop pipe is polled
    // as well, so a client that never finishes its request cannot hold up the destructor.
    while (head.find("\r\n\r\n") == std::string::npos) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) <= 0 || fds[1].revents)
            return;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0)
            return;
        head.append(buffer, size_t(n));
    }
    const std::string requestLine = head.substr(0, head.find("\r\n"));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before any answer is sent, so a test that has its reply will also find the
        // request in the list.
        requests_.push_back(requestLine);
    }
    changed_.notify_all();
    // In "GET /ok HTTP/1.1" the first space is at 3, so start is 4; the next is at 7, and the 3
    // characters between are "/ok".
    const size_t start = requestLine.find(' ') + 1;
    const std::string path = requestLine.substr(start, requestLine.find(' ', start) - start);

    // Copied out under the lock, so a slow client does not block the other threads during the
    // send. Added routes are looked up first and thus override the built-in paths.
    std::optional<Route> route;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (auto found = routes_.find(path); found != routes_.end())
            route = found->second;
    }
    if (route) {
        sendText(fd, "HTTP/1.1 " + std::to_string(route->status) +
                         " Route\r\nContent-Type: " + route->contentType +
                         "\r\nContent-Length: " + std::to_string(route->body.size()) +
                         "\r\nConnection: close\r\n\r\n" + route->body);
        return;
    }
    if (path == "/hold") {
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [this] { return released_ || stopping_; });
        }
        sendText(fd, "HTTP/1.1 200 OK\r\nContent-Length: 4\r\nConnection: close\r\n\r\nheld");
        return;
    }
    if (path == "/silent") {
        pollfd stop = {stopPipe_[0], POLLIN, 0};
        ::poll(&stop, 1, -1);
        return;
    }
    if (path == "/ok") {
        sendText(fd, "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
    } else if (path == "/redirect") {
        sendText(fd, "HTTP/1.1 302 Found\r\nLocation: /ok\r\nContent-Length: 0\r\n\r\n");
    } else if (path.rfind("/hops/", 0) == 0) {
        // Skips the 6 characters of "/hops/". /hops/3 leads to /hops/2, /hops/1 and then /ok,
        // which makes 3 redirects.
        const int left = std::atoi(path.c_str() + 6);
        const std::string next = left > 1 ? "/hops/" + std::to_string(left - 1) : "/ok";
        sendText(fd, "HTTP/1.1 302 Found\r\nLocation: " + next +
                         "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
    } else if (path == "/redirect-file") {
        sendText(
            fd,
            "HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n");
    } else if (path == "/big" || path == "/big-stream") {
        // /big-stream gets no Content-Length, so the client learns the size only when the
        // connection closes.
        std::string header = "HTTP/1.1 200 OK\r\nConnection: close\r\n";
        if (path == "/big")
            header += "Content-Length: " + std::to_string(bigBodyBytes_) + "\r\n";
        if (!sendText(fd, header + "\r\n"))
            return;
        const std::string chunk(64 * 1024, 'x');
        // The last chunk is cut to what remains: 100000 bytes go out as 65536 and 34464. Testing
        // stopping_ between chunks ends a long body early at shutdown.
        for (size_t sent = 0; sent < bigBodyBytes_ && !stopping_; sent += chunk.size()) {
            if (!sendAll(fd, chunk.data(), std::min(chunk.size(), bigBodyBytes_ - sent)))
                return;
        }
    } else {
        sendText(
            fd,
            "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found");
    }
}
