// While it lives, no regular file of this process can grow by a single byte: every write into
// one fails, as on a full disk. The kernel does it (a file-size limit of 0, whose signal is
// ignored so the write returns EFBIG instead of ending the process).
#pragma once

#include <signal.h>
#include <sys/resource.h>

class FullDisk {
public:
    FullDisk() {
        previousSignal_ = ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit none = previous_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previous_);
        ::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previous_{};
    sighandler_t previousSignal_ = SIG_DFL;
};
