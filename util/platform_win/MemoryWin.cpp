// Windows pages large buffers in well enough by itself.
#include "util/Platform.h"

namespace platform {
void AdviseLargeBuffer(void*, std::size_t) {}
}  // namespace platform
