// Reading ahead of the parser. Internal to the reader.
//
// The parser itself is sequential: every record may depend on the attribute
// records before it. What comes before it is not: decoding a piece of whole
// lines, cutting its lines into tokens and reading the tokens' numbers. That
// is done here for the pieces to come on worker threads while the calling
// thread parses the earlier ones, strictly in the file's order, so that the
// store ends up exactly as the sequential reading leaves it.
#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "exchange/JwwGaibu.h"

// Line k of the batch has the tokens tokens[first[k]] .. tokens[first[k+1]-1]
// and their numbers at the same places in reals. Every token is a view into
// `text`, except a token that a double quote split, which is a view into its
// joined copy in `joined`. Empty lines are left out.
struct TJGdata::TTokenBatch {
    std::string bytes;     // the piece as read
    std::u16string text;   // decoded
    std::vector<std::uint32_t> first;
    std::vector<std::u16string_view> tokens;
    std::vector<double> reals;
    std::deque<std::u16string> joined;
    bool textEnds = false;  // a NUL ends the text within the piece
    TTokenLine scratch;     // the line being cut
};

// The worker threads for a reading: as many as the processor has to spare,
// at most three (the parser cannot take in more), none on one processor.
inline int ReadAheadWorkers() {
    const unsigned n = std::thread::hardware_concurrency();
    return n <= 1 ? 0 : static_cast<int>(std::min(n - 1, 3u));
}

// Batches kept from one reading for the next in the same process: a reading
// takes its batches from the shelf and puts them back when it is over, so
// that their buffers are allocated once and not given back to the system
// after every reading (giving back a large buffer stops every processor that
// ran one of the reading's threads, which costs more than a small file's
// reading). It keeps at most `most` batches, and only those that keep()
// allows (not the huge buffers of an overlong line). Safe to share between
// readings on several threads.
template <class Batch>
class TBatchShelf {
public:
    using Keep = bool (*)(const Batch&);

    // Room for all from the start: a vector that grows copies the batches
    // whose move may throw.
    TBatchShelf(std::size_t most, Keep keep) : most_(most), keep_(keep) { kept_.reserve(most); }

    // Moves a kept batch into b; false when there is none.
    bool Take(Batch& b) {
        std::lock_guard<std::mutex> l(mu_);
        if (kept_.empty()) return false;
        b = std::move(kept_.back());
        kept_.pop_back();
        return true;
    }

    void Put(Batch& b) {
        if (!keep_(b)) return;
        std::lock_guard<std::mutex> l(mu_);
        if (kept_.size() < most_) kept_.push_back(std::move(b));
    }

    std::size_t Kept() {
        std::lock_guard<std::mutex> l(mu_);
        return kept_.size();
    }

private:
    std::mutex mu_;
    std::vector<Batch> kept_;
    std::size_t most_;
    Keep keep_;
};

// Runs the pieces of a reading through the workers and hands them to the
// caller in order.
//   take(batch)  on a worker, one at a time, in order: reads the next piece
//                into the batch; 1 when it did, 0 at the end, -1 on an error.
//   fill(batch)  on a worker, in parallel: prepares the piece taken.
//   use(batch)   on the calling thread, in the order taken; false stops.
// While the next piece in order is not ready, the calling thread takes and
// prepares one further on itself instead of waiting.
// Returns -1 when an error of take was reached in order, else 0. With no
// workers (or none that can be started) everything runs on the calling
// thread. An exception in take or fill reaches the caller once the batches
// before it are used; the workers are stopped and joined before Run returns.
// With a shelf, the batches come from it and go back to it at the end.
template <class Batch>
class TReadAhead {
public:
    using Take = std::function<int(Batch&)>;
    using Fill = std::function<void(Batch&)>;
    using Use = std::function<bool(const Batch&)>;

    static int Run(int workers, const Take& take, const Fill& fill, const Use& use,
                   TBatchShelf<Batch>* shelf = nullptr) {
        TReadAhead r(workers, take, fill, shelf);
        return r.Drive(use);
    }

    // The workers start taking and preparing pieces at once (at most as many
    // as there are slots); Drive hands them to use() once the caller is
    // ready for them. Drive is called once at most.
    TReadAhead(int workers, const Take& take, const Fill& fill, TBatchShelf<Batch>* shelf = nullptr)
        : take_(take), fill_(fill), slots_(static_cast<std::size_t>(2 * workers + 2)), shelf_(shelf) {
        if (shelf_)
            for (Slot& s : slots_)
                if (!shelf_->Take(s.batch)) break;
        for (int k = 0; k < workers; ++k) {
            try {
                threads_.emplace_back([this] { Work(); });
            } catch (const std::system_error&) {
                break;  // fewer workers, or none
            }
        }
    }

    ~TReadAhead() {
        {
            std::lock_guard<std::mutex> l(mu_);
            stop_ = true;
        }
        toWork_.notify_all();
        for (std::thread& t : threads_) t.join();
        if (shelf_)
            for (Slot& s : slots_) shelf_->Put(s.batch);
    }

    int Drive(const Use& use) {
        for (;;) {
            Slot* s = nullptr;
            if (threads_.empty()) {
                if (TakeNext(s)) FillSlot(*s, fill_);
            } else {
                std::unique_lock<std::mutex> l(mu_);
                s = &SlotOf(used_);
                // Rather than wait for the workers, prepares a piece further on.
                while (!(s->ready && s->seq == used_)) {
                    if (ended_ || next_ >= used_ + static_cast<long long>(slots_.size())) {
                        toUse_.wait(l);
                        continue;
                    }
                    Slot* help = nullptr;
                    if (TakeNext(help)) {
                        l.unlock();
                        FillSlot(*help, fill_);
                        l.lock();
                        help->ready = true;
                    }
                }
            }
            if (s->error) std::rethrow_exception(s->error);
            if (s->status <= 0) return s->status < 0 ? -1 : 0;
            const bool go = use(s->batch);
            {
                std::lock_guard<std::mutex> l(mu_);
                s->ready = false;
                ++used_;
            }
            toWork_.notify_all();
            if (!go) return 0;
        }
    }

private:
    struct Slot {
        Batch batch;
        bool ready = false;
        long long seq = -1;
        int status = 0;  // that of take
        std::exception_ptr error;
    };

    Slot& SlotOf(long long seq) { return slots_[static_cast<std::size_t>(seq) % slots_.size()]; }

    // Takes the next piece into its slot; the lock is held. False once the
    // end, an error or an exception has been taken.
    bool TakeNext(Slot*& slot) {
        const long long seq = next_++;
        Slot& s = SlotOf(seq);
        s.seq = seq;
        s.error = nullptr;
        try {
            s.status = take_(s.batch);
        } catch (...) {
            s.error = std::current_exception();
            s.status = -1;
        }
        slot = &s;
        if (s.status > 0) return true;
        ended_ = true;
        s.ready = true;
        return false;
    }

    static void FillSlot(Slot& s, const Fill& fill) {
        try {
            fill(s.batch);
        } catch (...) {
            s.error = std::current_exception();
        }
    }

    void Work() {
        std::unique_lock<std::mutex> l(mu_);
        for (;;) {
            toWork_.wait(l, [&] {
                return stop_ || ended_ || next_ < used_ + static_cast<long long>(slots_.size());
            });
            if (stop_ || ended_) return;
            Slot* s = nullptr;
            const bool taken = TakeNext(s);
            if (taken) {
                l.unlock();
                FillSlot(*s, fill_);
                l.lock();
                s->ready = true;
            }
            toUse_.notify_all();
        }
    }

    const Take& take_;
    const Fill& fill_;
    std::vector<Slot> slots_;
    TBatchShelf<Batch>* shelf_;
    std::vector<std::thread> threads_;
    std::mutex mu_;
    std::condition_variable toWork_, toUse_;
    long long next_ = 0;  // the next piece to take
    long long used_ = 0;  // the next piece to use
    bool ended_ = false;  // the end, an error or an exception has been taken
    bool stop_ = false;
};
