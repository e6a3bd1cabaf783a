// Files on POSIX systems: open/read/write on the UTF-8 form of the path.
#include "util/Platform.h"
#include "util/PlatformDetail.h"
#include "util/platform_posix/PathPosix.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // an error such as ENOSPC, or no progress
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace

bool FileExists(const std::u16string& path) {
    std::string native;
    if (!posix::ToNativePath(path, native)) return false;
    struct stat st{};
    return ::stat(native.c_str(), &st) == 0 && S_ISREG(st.st_mode);  // follows links; devices and folders are no files
}

bool RemoveFile(const std::u16string& path) {
    std::string native;
    return posix::ToNativePath(path, native) && ::unlink(native.c_str()) == 0;
}

FileWriter::~FileWriter() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool FileWriter::Open(const std::u16string& path) {
    if (handle_ >= 0) Close();
    failed_ = false;
    std::string native;
    if (!posix::ToNativePath(path, native)) {
        failed_ = true;
        return false;
    }
    handle_ = ::open(native.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    failed_ = handle_ < 0;
    return !failed_;
}

bool FileWriter::Write(std::string_view bytes) {
    if (failed_ || handle_ < 0) return false;
    failed_ = !WriteAll(static_cast<int>(handle_), bytes);
    return !failed_;
}

bool FileWriter::Close() {
    if (handle_ < 0) return false;
    const int fd = static_cast<int>(handle_);
    handle_ = -1;
    const bool closed = ::close(fd) == 0;  // a delayed write error shows here
    return closed && !failed_;
}

FileReader::~FileReader() {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
}

bool FileReader::Open(const std::u16string& path) {
    if (handle_ >= 0) ::close(static_cast<int>(handle_));
    handle_ = -1;
    std::string native;
    if (!posix::ToNativePath(path, native)) return false;
    const int fd = ::open(native.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st{};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd);
        return false;
    }
    handle_ = fd;
    return true;
}

long long FileReader::Read(char* data, std::size_t max) {
    if (handle_ < 0) return -1;
    for (;;) {
        const ssize_t n = ::read(static_cast<int>(handle_), data, max);
        if (n >= 0) return static_cast<long long>(n);
        if (errno != EINTR) return -1;
    }
}

bool FileReader::Rewind() {
    return handle_ >= 0 && ::lseek(static_cast<int>(handle_), 0, SEEK_SET) == 0;
}

}  // namespace platform
