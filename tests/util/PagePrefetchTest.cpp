// The page prefetcher only maps pages in: whatever it is given, buffers keep
// their contents, a range freed while queued does no harm, and destroying it
// with requests still queued returns.
#include <gtest/gtest.h>

#include <memory>
#include <numeric>
#include <thread>
#include <vector>

#include "util/Platform.h"

namespace {

TEST(PagePrefetcher, BuffersKeepTheirContentsWhileBeingWritten) {
    std::vector<std::uint32_t> data(4 << 20);
    platform::PagePrefetcher pages;
    pages.Populate(nullptr, 100);
    pages.Populate(data.data(), 0);
    for (std::size_t from = 0; from < data.size(); from += 1 << 18) {
        pages.Populate(data.data() + from, (1 << 18) * sizeof(std::uint32_t));
        for (std::size_t k = from; k < from + (1 << 18); ++k) data[k] = static_cast<std::uint32_t>(k);
    }
    std::vector<std::uint32_t> expected(data.size());
    std::iota(expected.begin(), expected.end(), 0u);
    EXPECT_EQ(data, expected);
}

TEST(PagePrefetcher, FreedRangesAndQueuedRequestsAtTheEnd) {
    for (int round = 0; round < 20; ++round) {
        platform::PagePrefetcher pages;
        for (int k = 0; k < 50; ++k) {
            auto block = std::make_unique<char[]>(1 << 20);
            block[0] = 1;
            pages.Populate(block.get(), 1 << 20);  // freed right away, maybe before it is served
        }
        std::vector<char> kept(1 << 22, 'x');
        pages.Populate(kept.data(), kept.size());
        EXPECT_EQ(kept[12345], 'x');
    }
}

}  // namespace
