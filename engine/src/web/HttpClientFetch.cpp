// The browser build's HTTP client: each GET is one fetch() on the page, with the native client's
// rules: http and https only, the connect and total timeouts, and the body cap enforced while the
// body streams in. The response is handed to the main-thread queue, so the callback runs in a
// frame's drain exactly once, as natively. The page is the worker: no thread of ours waits.
#include <emscripten.h>

#include <memory>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/services/HttpClient.h"

namespace {

// What must outlive get() until the page answers: the url goes back in the response, and the
// callback is handed on to the main-thread queue.
struct PendingGet {
    std::string url;
    engine::HttpClient::Callback callback;
};

// Requests that are out, keyed by the id given to the page. get() adds an entry and
// ironmeadowHttpDone() removes it.
std::unordered_map<int, PendingGet>& pendingGets() {
    static std::unordered_map<int, PendingGet> pending;
    return pending;
}

bool hasAllowedScheme(const std::string& url) {
    auto startsWith = [&](const char* prefix) {
        const size_t n = std::char_traits<char>::length(prefix);
        if (url.size() <= n)
            return false;
        for (size_t i = 0; i < n; ++i) {
            const char c = url[i];
            if (((c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c) != prefix[i])
                return false;
        }
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

void postResponse(engine::HttpResponse response, engine::HttpClient::Callback callback) {
    if (!response.succeeded)
        ENGINE_LOG_WARN("HttpClient: GET '%s' failed: %s", response.url.c_str(),
                        response.error.c_str());
    // The closure holds the response through a shared pointer, so copying the closure does not
    // copy the body.
    auto shared = std::make_shared<engine::HttpResponse>(std::move(response));
    engine::MainThreadQueue::instance().post([shared, callback = std::move(callback)] {
        if (callback)
            callback(*shared);
    });
}

}  // namespace

// Called from done() in imHttpGet. The page frees body and error as soon as this returns, so both
// are copied here. An id that is not in the map is ignored, which makes a second answer for the
// same request harmless.
extern "C" EMSCRIPTEN_KEEPALIVE void ironmeadowHttpDone(int id, int status, const char* body,
                                                        int length, const char* error) {
    auto it = pendingGets().find(id);
    if (it == pendingGets().end())
        return;
    // The entry is moved out first, since erase() destroys it.
    PendingGet get = std::move(it->second);
    pendingGets().erase(it);
    engine::HttpResponse response;
    response.url = get.url;
    response.status = status;
    if (body && length > 0)
        response.body.assign(body, size_t(length));
    // The error text alone decides success. A 404 arrives with "HTTP status 404" and whatever body
    // was read, and counts as failed.
    response.error = error ? error : "";
    response.succeeded = response.error.empty();
    postResponse(std::move(response), std::move(get.callback));
}

// clang-format off
EM_JS(void, imHttpGet, (int id, const char* urlText, double connectMs, double totalMs, double cap), {
    var url = UTF8ToString(urlText);
    var controller = new AbortController();
    var why = null;
    var stop = function(reason) { if (!why) { why = reason; controller.abort(); } };
    var connectTimer = setTimeout(function() {
        stop("connection timed out after " + connectMs + " ms");
    }, connectMs);
    var totalTimer = setTimeout(function() { stop("timed out after " + totalMs + " ms"); }, totalMs);
    var done = function(status, chunks, length, error) {
        // Both timers are cleared once there is an answer, so neither aborts a finished request.
        clearTimeout(connectTimer);
        clearTimeout(totalTimer);
        var body = 0;
        if (length > 0) {
            // Joins the chunks into one block on the C++ heap: chunks of 3 and 5 bytes land at
            // body and body + 3.
            body = _malloc(length);
            var at = body;
            chunks.forEach(function(c) { HEAPU8.set(c, at); at += c.length; });
        }
        var message = error ? allocateUTF8(error) : 0;
        _ironmeadowHttpDone(id, status, body, length, message);
        if (body) _free(body);
        if (message) _free(message);
    };
    var tooLarge = "response body larger than " + cap + " bytes";
    fetch(url, {signal: controller.signal, redirect: "follow", credentials: "omit"})
        .then(function(response) {
            // fetch() resolves when the headers arrive, so the connect timeout covers everything
            // up to them and the total timeout goes on covering the body.
            clearTimeout(connectTimer);
            var chunks = [], length = 0, status = response.status;
            // A missing header reads as 0 and passes the next check. The count kept while
            // streaming enforces the cap in that case.
            var declared = Number(response.headers.get("Content-Length"));
            if (declared > cap) { stop(tooLarge); done(status, [], 0, tooLarge); return; }
            var reader = response.body.getReader();
            var pump = function() {
                return reader.read().then(function(part) {
                    if (part.done) {
                        var ok = status >= 200 && status <= 299;
                        done(status, chunks, length, ok ? null : "HTTP status " + status);
                        return;
                    }
                    // Room left under the cap. With a cap of 100 and 90 bytes held, a chunk of 20
                    // gives its first 10 and the request fails as too large, while a chunk of
                    // exactly 10 still fits.
                    var room = cap - length;
                    if (part.value.length > room) {
                        chunks.push(part.value.subarray(0, room));
                        length += room;
                        why = why || tooLarge;
                        reader.cancel();
                        done(status, chunks, length, tooLarge);
                        return;
                    }
                    chunks.push(part.value);
                    length += part.value.length;
                    return pump();
                });
            };
            return pump();
        })
        .catch(function(error) {
            if (why === tooLarge) return;  // already answered
            // An abort by a timer rejects the promise with a generic error, so the reason kept in
            // why is reported first. Status 0 and no body are passed on, even if part of the body
            // had arrived.
            done(0, [], 0, why || ("network error: " + (error && error.message || error)));
        });
});
// clang-format on

namespace engine {

HttpClient* HttpClient::getInstance() {
    // The queue is touched before the client is built, so it exists before a request can post to
    // it.
    MainThreadQueue::instance();
    static HttpClient instance;
    return &instance;
}

HttpClient::HttpClient() = default;

// Requests still out when the page goes are simply dropped with it.
HttpClient::~HttpClient() = default;

void HttpClient::setTimeouts(double connectSeconds, double totalSeconds) {
    // Read when get() starts a request, so requests already out keep the timeouts they began with.
    connectTimeout_ = connectSeconds;
    totalTimeout_ = totalSeconds;
}

void HttpClient::setMaxBodyBytes(size_t bytes) {
    maxBodyBytes_ = bytes;
}

void HttpClient::get(const std::string& url, Callback callback) {
    if (!hasAllowedScheme(url)) {
        HttpResponse response;
        response.url = url;
        response.error = "only http and https URLs are fetched";
        // The refusal also goes through the queue, so the callback does not run inside get().
        postResponse(std::move(response), std::move(callback));
        return;
    }
    static int nextId = 1;
    const int id = nextId++;
    // Stored before the fetch starts, because the answer is matched by this id and dropped if the
    // id is unknown.
    pendingGets()[id] = PendingGet{url, std::move(callback)};
    // Seconds become milliseconds for setTimeout: 2.5 is passed as 2500.
    imHttpGet(id, url.c_str(), connectTimeout_ * 1000, totalTimeout_ * 1000, double(maxBodyBytes_));
}

// The page's fetches finish only while the main thread is free, so nothing here can wait for
// them: true when none is out.
bool HttpClient::waitForPendingRequests(double) {
    // An entry is erased before its response is posted, so true means the page has answered, while
    // callbacks may still be waiting in the queue.
    return pendingGets().empty();
}

}  // namespace engine
