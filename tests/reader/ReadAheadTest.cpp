// The read-ahead that prepares pieces on worker threads: whatever the number
// of workers and however long each piece takes, the pieces reach the caller
// in the order they were taken, and an end, a read error, an exception or a
// stop takes effect exactly where it happens in that order.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <set>
#include <string>
#include <stdexcept>
#include <thread>
#include <vector>

#include "exchange/ReaderAhead.h"

namespace {

struct Piece {
    int seq = -1;
    long long value = 0;
};

struct Outcome {
    int result = 0;
    std::vector<int> used;
    bool threw = false;
};

// Pieces 0, 1, ... up to `stopAt`, where take gives `endStatus`; fill squares
// the number (slowly for some pieces, so that later pieces overtake earlier
// ones) and throws at `throwAt`; use stops after `useStopsAt`.
Outcome RunPieces(int workers, int stopAt, int endStatus, int throwAt = -1, int useStopsAt = -1) {
    Outcome o;
    int next = 0;
    const TReadAhead<Piece>::Take take = [&](Piece& p) {
        if (next == stopAt) return endStatus;
        p.seq = next++;
        return 1;
    };
    const TReadAhead<Piece>::Fill fill = [&](Piece& p) {
        if (p.seq == throwAt) throw std::runtime_error("fill");
        if (p.seq % 7 == 3) std::this_thread::sleep_for(std::chrono::microseconds(300));
        p.value = static_cast<long long>(p.seq) * p.seq;
    };
    const TReadAhead<Piece>::Use use = [&](const Piece& p) {
        EXPECT_EQ(p.value, static_cast<long long>(p.seq) * p.seq);
        o.used.push_back(p.seq);
        return p.seq != useStopsAt;
    };
    try {
        o.result = TReadAhead<Piece>::Run(workers, take, fill, use);
    } catch (const std::runtime_error&) {
        o.threw = true;
    }
    return o;
}

std::vector<int> Upto(int n) {
    std::vector<int> v;
    for (int k = 0; k < n; ++k) v.push_back(k);
    return v;
}

TEST(ReadAhead, PiecesArriveInOrderWithAnyNumberOfWorkers) {
    for (const int workers : {0, 1, 2, 3, 8}) {
        SCOPED_TRACE(workers);
        const Outcome o = RunPieces(workers, 300, 0);
        EXPECT_EQ(o.result, 0);
        EXPECT_FALSE(o.threw);
        EXPECT_EQ(o.used, Upto(300));
    }
}

TEST(ReadAhead, EndErrorExceptionAndStopTakeEffectWhereTheyHappen) {
    for (const int workers : {0, 1, 3}) {
        SCOPED_TRACE(workers);
        const Outcome empty = RunPieces(workers, 0, 0);
        EXPECT_EQ(empty.result, 0);
        EXPECT_TRUE(empty.used.empty());

        const Outcome error = RunPieces(workers, 40, -1);
        EXPECT_EQ(error.result, -1);
        EXPECT_EQ(error.used, Upto(40));

        const Outcome thrown = RunPieces(workers, 300, 0, 25);
        EXPECT_TRUE(thrown.threw);
        EXPECT_EQ(thrown.used, Upto(25));

        const Outcome stopped = RunPieces(workers, 300, 0, -1, 17);
        EXPECT_EQ(stopped.result, 0);
        EXPECT_EQ(stopped.used, Upto(18));
    }
}

// A reading with a shelf takes its batches from it and puts them back: the
// next reading works in the same buffers, and a batch that keep() refuses
// (one grown too large) is not kept.
struct Buffered {
    std::string bytes;
};

std::set<const char*> RunBuffered(TBatchShelf<Buffered>& shelf, int large) {
    std::set<const char*> buffers;
    int next = 0;
    const TReadAhead<Buffered>::Take take = [&](Buffered& b) {
        if (next == 60) return 0;
        b.bytes.assign(next++ == large ? 5000 : 100, 'x');
        return 1;
    };
    const TReadAhead<Buffered>::Fill fill = [](Buffered& b) { b.bytes[0] = 'y'; };
    const TReadAhead<Buffered>::Use use = [&](const Buffered& b) {
        buffers.insert(b.bytes.data());
        return true;
    };
    EXPECT_EQ(TReadAhead<Buffered>::Run(3, take, fill, use, &shelf), 0);
    return buffers;
}

TEST(ReadAhead, ShelfHandsTheBuffersOfOneReadingToTheNext) {
    TBatchShelf<Buffered> shelf(8, [](const Buffered& b) { return b.bytes.capacity() < 1000; });
    const std::set<const char*> first = RunBuffered(shelf, 10);
    EXPECT_EQ(shelf.Kept(), 7u);  // 8 slots, one grown by the large piece
    const std::set<const char*> second = RunBuffered(shelf, -1);
    std::size_t again = 0;
    for (const char* p : second) again += first.count(p);
    EXPECT_GE(again, 7u);
    EXPECT_EQ(shelf.Kept(), 8u);
}

}  // namespace
