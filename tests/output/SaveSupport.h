// Temporary folders and byte-level file access for the saving tests.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <system_error>

#include "util/Platform.h"

// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes.
class TempFolder {
public:
    TempFolder() {
        std::random_device rd;
        const auto base = std::filesystem::temp_directory_path();
        for (int tries = 0; tries < 100; ++tries) {
            dir_ = base / ("cl-output-" + std::to_string(rd()));
            if (std::filesystem::create_directory(dir_)) return;
        }
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::permissions(dir_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(dir_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return dir_; }
    std::filesystem::path File(const std::string& name) const { return dir_ / name; }

private:
    std::filesystem::path dir_;
};

inline std::u16string U16(const std::filesystem::path& p) { return p.u16string(); }

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// Selects an ANSI code page for the lifetime of the object.
class CodePageScope {
public:
    explicit CodePageScope(unsigned cp) { platform::SetCodePageOverride(cp); }
    ~CodePageScope() { platform::SetCodePageOverride(0); }
    CodePageScope(const CodePageScope&) = delete;
    CodePageScope& operator=(const CodePageScope&) = delete;
};
