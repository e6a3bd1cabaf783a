// Saving the transfer file and the settings file where the disk refuses: a
// full file system, a read-only mount, files that cannot be changed, and a
// file system without free inodes. Whatever happens, each file ends up either
// complete (new or previous content) or absent, never cut short, and no
// scratch file stays behind.
//
// Real mounts need root, so tools/faults prepares the folders and names
// their parent in CL_FAULT_ROOT (a Windows path when run under Wine):
//   full/      an empty folder on a small tmpfs; the tests fill it
//   readonly/  a read-only mount holding JWC_TEMP.TXT and CenterLine.dat
//   fixed/     a writable folder whose JWC_TEMP.TXT and CenterLine.dat cannot
//              be changed or deleted (immutable, or read-only when not root)
//   noinodes/  an empty folder on a tmpfs with very few inodes; the tests
//              use them up
// A case whose folder is missing is skipped.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "support/TestFiles.h"
#include "app/SettingsFile.h"
#include "app/ToolOptions.h"
#include "exchange/JwwGaibu.h"

namespace {

namespace fs = std::filesystem;

const char* const kTransfer = "JWC_TEMP.TXT";
const char* const kSettings = "CenterLine.dat";

std::u16string U16(const fs::path& p) { return p.u16string(); }

bool Exists(const fs::path& p) {
    std::error_code ec;
    return fs::exists(p, ec);
}

using testsupport::ReadBytes;

void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << p;
}

std::set<std::string> Names(const fs::path& dir) {
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec)) names.insert(e.path().filename().string());
    return names;
}

// The folder prepared for one kind of fault, or empty when there is none.
fs::path FaultFolder(const char* name) {
    const char* root = std::getenv("CL_FAULT_ROOT");
    if (!root || !*root) return {};
    const fs::path dir = fs::path(root) / name;
    std::error_code ec;
    return fs::is_directory(dir, ec) ? dir : fs::path();
}

#define FAULT_FOLDER_OR_SKIP(var, name)                                                   \
    const fs::path var = FaultFolder(name);                                               \
    if (var.empty()) GTEST_SKIP() << "no prepared folder '" << name << "' (run tools/faults)"

// A store whose output is `lines` numbered line commands, about 40 bytes
// each, and the exact bytes SaveTempFile must write for it (UTF-8 input).
struct Output {
    TJGdata g;
    std::string bytes = "\xEF\xBB\xBF";

    explicit Output(int lines) {
        g.MojiCode = true;
        g.S_Init();
        for (int i = 0; i < lines; ++i) {
            g.S_Line(i, 1000.5, i + 0.25, 2000.75);
            const std::u16string& l = g.t_Mem[static_cast<std::size_t>(g.t_MemN - 1)];
            bytes.append(l.begin(), l.end());  // ASCII
            bytes += "\r\n";
        }
    }
};

TToolOptions ChangedOptions() {
    TToolOptions o;
    o.Fmx = 321;
    o.Fmy = -45;
    o.ch3 = false;
    o.hlen = 2.5;
    o.col = 7;
    o.wid = 30000;
    return o;
}

// ---------------------------------------------------------------------------
// A full file system
// ---------------------------------------------------------------------------

class FullDisk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = FaultFolder("full");
        if (dir_.empty()) GTEST_SKIP() << "no prepared folder 'full' (run tools/faults)";
        Clear();
    }
    void TearDown() override {
        if (!dir_.empty()) Clear();
    }

    // Writes a filler file until the file system refuses, then gives back
    // `keep` bytes of it.
    void FillLeaving(std::uintmax_t keep) {
        const fs::path filler = dir_ / "filler";
        std::FILE* f = std::fopen(filler.string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        const std::vector<char> chunk(4096, 'x');
        while (std::fwrite(chunk.data(), 1, chunk.size(), f) == chunk.size() && std::fflush(f) == 0) {
        }
        std::fclose(f);
        std::error_code ec;
        const std::uintmax_t size = fs::file_size(filler, ec);
        ASSERT_FALSE(ec);
        ASSERT_GT(size, keep) << "the file system is too small for this test";
        if (keep == 0) return;
        fs::resize_file(filler, size - keep, ec);
        ASSERT_FALSE(ec) << ec.message();
    }

    fs::path File(const char* name) const { return dir_ / name; }
    std::set<std::string> Names() const { return ::Names(dir_); }

private:
    void Clear() {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir_, ec)) fs::remove_all(e.path(), ec);
    }

    fs::path dir_;
};

TEST_F(FullDisk, TransferFileThatDoesNotFitIsDeletedNotLeftCutShort) {
    WriteBytes(File(kTransfer), std::string(2000, 'p'));  // the host's input
    FillLeaving(8 * 1024);
    Output out(4000);  // about 160 KB
    const int lines = out.g.t_MemN;
    EXPECT_FALSE(out.g.SaveTempFile(U16(File(kTransfer))));
    EXPECT_EQ(out.g.LastFileError(), TJGfileError::DiskFull);
    EXPECT_FALSE(Exists(File(kTransfer)));
    EXPECT_EQ(out.g.t_MemN, lines);  // the buffer stays for a later attempt
    EXPECT_EQ(Names(), (std::set<std::string>{"filler"}));
}

TEST_F(FullDisk, TransferFileThatFitsIsWrittenInFull) {
    FillLeaving(64 * 1024);
    Output out(200);  // about 8 KB
    EXPECT_TRUE(out.g.SaveTempFile(U16(File(kTransfer))));
    EXPECT_EQ(ReadBytes(File(kTransfer)), out.bytes);
}

TEST_F(FullDisk, SettingsKeepThePreviousFile) {
    const std::string previous = SettingsBytes(TToolOptions{});
    WriteBytes(File(kSettings), previous);
    FillLeaving(0);
    EXPECT_FALSE(SaveSettings(U16(File(kSettings)), ChangedOptions()));
    EXPECT_EQ(ReadBytes(File(kSettings)), previous);
    EXPECT_EQ(Names(), (std::set<std::string>{"filler", kSettings}));
}

TEST_F(FullDisk, SettingsWithoutAPreviousFileLeaveNone) {
    FillLeaving(0);
    EXPECT_FALSE(SaveSettings(U16(File(kSettings)), ChangedOptions()));
    EXPECT_EQ(Names(), (std::set<std::string>{"filler"}));
}

// ---------------------------------------------------------------------------
// Files that cannot be changed: a read-only mount, immutable files
// ---------------------------------------------------------------------------

// The parameter names the prepared folder.
class UnchangeableFiles : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dir_ = FaultFolder(GetParam());
        if (dir_.empty()) GTEST_SKIP() << "no prepared folder '" << GetParam() << "' (run tools/faults)";
        ASSERT_TRUE(Exists(File(kTransfer)) && Exists(File(kSettings))) << "folder not prepared: " << dir_;
        names_ = ::Names(dir_);
        transfer_ = ReadBytes(File(kTransfer));
        settings_ = ReadBytes(File(kSettings));
    }
    fs::path File(const char* name) const { return dir_ / name; }

    fs::path dir_;
    std::set<std::string> names_;
    std::string transfer_, settings_;
};

TEST_P(UnchangeableFiles, TransferFileStaysAsTheHostWroteIt) {
    Output out(100);
    EXPECT_FALSE(out.g.SaveTempFile(U16(File(kTransfer))));
    EXPECT_EQ(out.g.LastFileError(), TJGfileError::AccessDenied);
    EXPECT_EQ(ReadBytes(File(kTransfer)), transfer_);
    EXPECT_EQ(::Names(dir_), names_);
}

TEST_P(UnchangeableFiles, SettingsFileKeepsItsContentAndNoScratchStays) {
    EXPECT_FALSE(SaveSettings(U16(File(kSettings)), ChangedOptions()));
    EXPECT_EQ(ReadBytes(File(kSettings)), settings_);
    EXPECT_EQ(::Names(dir_), names_);
}

INSTANTIATE_TEST_SUITE_P(Faults, UnchangeableFiles, ::testing::Values("readonly", "fixed"),
                         [](const auto& info) { return std::string(info.param); });

TEST(ReadOnlyMount, NoFileIsCreated) {
    FAULT_FOLDER_OR_SKIP(dir, "readonly");
    const std::set<std::string> before = Names(dir);
    Output out(10);
    EXPECT_FALSE(out.g.SaveTempFile(U16(dir / "new.TXT")));
    EXPECT_EQ(out.g.LastFileError(), TJGfileError::AccessDenied);
    EXPECT_FALSE(SaveSettings(U16(dir / "new.dat"), ChangedOptions()));
    EXPECT_EQ(Names(dir), before);
}

// ---------------------------------------------------------------------------
// No free inodes: the scratch file of the settings cannot be created
// ---------------------------------------------------------------------------

class NoInodes : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = FaultFolder("noinodes");
        if (dir_.empty()) GTEST_SKIP() << "no prepared folder 'noinodes' (run tools/faults)";
        Clear();
    }
    void TearDown() override {
        if (!dir_.empty()) Clear();
    }
    // Creates empty files until the file system refuses a new one.
    void UseUpInodes() {
        for (int i = 0; i < 100000; ++i) {
            std::ofstream f(dir_ / std::to_string(i));
            if (!f) return;
        }
        FAIL() << "the file system keeps creating files";
    }
    fs::path File(const char* name) const { return dir_ / name; }

    fs::path dir_;

private:
    void Clear() {
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(dir_, ec)) fs::remove_all(e.path(), ec);
    }
};

TEST_F(NoInodes, SettingsAreWrittenInPlaceWhenNoScratchFileCanBeMade) {
    WriteBytes(File(kSettings), SettingsBytes(TToolOptions{}));
    UseUpInodes();
    const TToolOptions changed = ChangedOptions();
    EXPECT_TRUE(SaveSettings(U16(File(kSettings)), changed));
    EXPECT_EQ(ReadBytes(File(kSettings)), SettingsBytes(changed));
    EXPECT_FALSE(Exists(dir_ / "CenterLine.dat.~tmp"));
}

TEST_F(NoInodes, TransferFileIsOverwrittenInPlaceOrNotCreated) {
    WriteBytes(File(kTransfer), "previous\r\n");
    UseUpInodes();
    Output out(50);
    EXPECT_TRUE(out.g.SaveTempFile(U16(File(kTransfer))));
    EXPECT_EQ(ReadBytes(File(kTransfer)), out.bytes);
    EXPECT_FALSE(out.g.SaveTempFile(U16(File("OTHER.TXT"))));
    EXPECT_EQ(out.g.LastFileError(), TJGfileError::DiskFull);  // no inode left counts as a full disk
    EXPECT_FALSE(Exists(File("OTHER.TXT")));
}

}  // namespace
