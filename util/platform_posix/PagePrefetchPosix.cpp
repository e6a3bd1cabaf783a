// Mapping in the pages of buffers ahead of their first write, on a thread of
// its own, through madvise(MADV_POPULATE_WRITE) (Linux 5.14 and later; on
// older systems the first refusal ends it).
#include "util/Platform.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace platform {

#ifdef MADV_POPULATE_WRITE

struct PagePrefetcher::Worker {
    struct Range {
        std::uintptr_t begin, end;
    };

    std::mutex mu;
    std::condition_variable wake;
    std::deque<Range> queue;
    bool stop = false;
    bool unsupported = false;
    std::thread thread;

    void Run() {
        std::unique_lock<std::mutex> l(mu);
        for (;;) {
            wake.wait(l, [&] { return stop || !queue.empty(); });
            if (stop) return;
            const Range r = queue.front();
            queue.pop_front();
            l.unlock();
            const bool refused =
                ::madvise(reinterpret_cast<void*>(r.begin), r.end - r.begin, MADV_POPULATE_WRITE) != 0 &&
                errno == EINVAL;
            l.lock();
            if (refused) unsupported = true;
            if (unsupported) return;
        }
    }
};

PagePrefetcher::PagePrefetcher() = default;

PagePrefetcher::~PagePrefetcher() {
    if (!worker_) return;
    {
        std::lock_guard<std::mutex> l(worker_->mu);
        worker_->stop = true;
    }
    worker_->wake.notify_all();
    if (worker_->thread.joinable()) worker_->thread.join();
}

void PagePrefetcher::Populate(const void* data, std::size_t bytes) {
    static const std::uintptr_t page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    if (data == nullptr || bytes == 0) return;
    const auto at = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t begin = at & ~(page - 1);
    const std::uintptr_t end = (at + bytes + page - 1) & ~(page - 1);
    if (!worker_) {
        worker_ = std::make_unique<Worker>();
        try {
            worker_->thread = std::thread([w = worker_.get()] { w->Run(); });
        } catch (const std::system_error&) {
            worker_->unsupported = true;  // no thread: a hint left out
        }
    }
    {
        std::lock_guard<std::mutex> l(worker_->mu);
        if (worker_->unsupported) return;
        worker_->queue.push_back({begin, end});
    }
    worker_->wake.notify_one();
}

#else

struct PagePrefetcher::Worker {};
PagePrefetcher::PagePrefetcher() = default;
PagePrefetcher::~PagePrefetcher() = default;
void PagePrefetcher::Populate(const void*, std::size_t) {}

#endif

}  // namespace platform
