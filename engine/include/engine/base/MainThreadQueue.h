// Work handed from worker threads (texture loader, HTTP worker) to the rendering thread. The
// director drains the queue once per frame, before scheduled updates run.
#pragma once

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    // Any thread.
    void post(std::function<void()> task);
    // Rendering thread: runs every task posted before the call, in posting order. Tasks posted
    // while draining run at the next drain.
    void drain();
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
