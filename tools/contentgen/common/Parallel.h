// Runs independent jobs (one level, one picture family) on a few worker threads. Jobs write to
// distinct files, so nothing is shared but the job counter.
#pragma once

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace contentgen {

inline void parallelFor(int count, int threads, const std::function<void(int)>& job) {
    if (threads <= 1 || count <= 1) {
        for (int i = 0; i < count; ++i) {
            job(i);
        }
        return;
    }
    std::atomic<int> nextIndex{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&] {
            for (int i = nextIndex++; i < count; i = nextIndex++) {
                job(i);
            }
        });
    }
    for (std::thread& w : workers) {
        w.join();
    }
}

}  // namespace contentgen
