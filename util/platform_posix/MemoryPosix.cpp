// Transparent huge pages for large buffers.
#include "util/Platform.h"

#include <cstdint>
#include <sys/mman.h>

namespace platform {

void AdviseLargeBuffer(void* data, std::size_t bytes) {
#ifdef MADV_HUGEPAGE
    constexpr std::uintptr_t kHuge = 2u << 20;
    if (data == nullptr || bytes < kHuge) return;
    const auto begin = (reinterpret_cast<std::uintptr_t>(data) + kHuge - 1) & ~(kHuge - 1);
    const auto end = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(kHuge - 1);
    if (end > begin) ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);  // a hint only
#else
    (void)data;
    (void)bytes;
#endif
}

}  // namespace platform
