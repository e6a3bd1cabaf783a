// Windows maps in the pages of a buffer at its first write; no thread of
// ours does it ahead.
#include "util/Platform.h"

namespace platform {

struct PagePrefetcher::Worker {};
PagePrefetcher::PagePrefetcher() = default;
PagePrefetcher::~PagePrefetcher() = default;
void PagePrefetcher::Populate(const void*, std::size_t) {}

}  // namespace platform
