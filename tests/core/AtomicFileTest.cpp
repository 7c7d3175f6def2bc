// A file written whole or not at all: the target is replaced by one rename
// after a flush and never removed, keeps its permission bits (a new one gets
// the file mask's), and the temporary file beside it is named after it, is
// removed when the write fails, and is removed at the target's next
// successful write when an earlier write was cut short.
#include "core/AtomicFile.h"

#include "support/DiskCalls.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>

namespace fs = std::filesystem;

namespace
{
class AtomicFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = testsupport::TempFolder(wxString("atomic-") +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
    }

    std::set<std::string> Names() const
    {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(_folder))
            names.insert(entry.path().filename().string());
        return names;
    }

    static bool Write(const fs::path& target, const std::string& bytes)
    {
        AtomicFile file(wxString::FromUTF8(target.string()));
        return file.Write(bytes.data(), bytes.size()) && file.Commit();
    }

    static unsigned Mode(const fs::path& file)
    {
        struct stat status;
        return ::stat(file.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
    }

    fs::path _folder;
};

// Sets the file mask for the scope.
class ScopedUmask
{
public:
    explicit ScopedUmask(mode_t mask) : _previous(::umask(mask)) {}
    ~ScopedUmask() { ::umask(_previous); }

private:
    mode_t _previous;
};

TEST_F(AtomicFileTest, TheTargetIsReplacedByOneRenameAfterAFlushAndKeepsItsMode)
{
    const fs::path target = _folder / "Fall Show é.drl";
    testsupport::WriteBytes(target, "old");
    fs::permissions(target, fs::perms(0640));
    const testsupport::DiskCallLog log;
    {
        AtomicFile file(wxString::FromUTF8(target.string()));
        ASSERT_TRUE(file.IsOpened());
        ASSERT_TRUE(file.Write("new ", 4));
        ASSERT_TRUE(file.Write("bytes", 5));
        // Beside the target, named after it, while the target is untouched.
        const fs::path temporary(file.GetTemporaryPath().utf8_string());
        EXPECT_EQ(target.parent_path(), temporary.parent_path());
        EXPECT_TRUE(AtomicFile::IsTemporaryName(wxString::FromUTF8(temporary.filename().string()),
                                                wxString::FromUTF8(target.filename().string())))
            << temporary;
        EXPECT_EQ("old", testsupport::ReadBytes(target));
        ASSERT_TRUE(file.Commit());
    }
    EXPECT_EQ("new bytes", testsupport::ReadBytes(target));
    EXPECT_FALSE(log.Removed(target));
    EXPECT_TRUE(log.FlushedBeforeReplaced(target));
    EXPECT_EQ(0640u, Mode(target));
    EXPECT_EQ(std::set<std::string>{target.filename().string()}, Names());
}

TEST_F(AtomicFileTest, ANewFileGetsTheModeTheFileMaskAllows)
{
    for (const auto& [mask, mode] : {std::pair<mode_t, unsigned>{022, 0644}, {027, 0640}, {077, 0600}})
    {
        const fs::path target = _folder / ("new-" + std::to_string(mode));
        const ScopedUmask scoped(mask);
        ASSERT_TRUE(Write(target, "bytes"));
        EXPECT_EQ(mode, Mode(target)) << std::oct << mask;
    }
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheTargetAndNoTemporaryFile)
{
    const fs::path target = _folder / "show.drl";
    testsupport::WriteBytes(target, "old");
    const wxString path = wxString::FromUTF8(target.string());
    const struct
    {
        const char* what;
        std::function<bool()> write;
    } failures[] = {
        {"disk full at once",
         [&] {
             const testsupport::FullFolder full(_folder);
             AtomicFile file(path);
             return file.Write("new", 3) || file.Commit();
         }},
        {"disk full within the file",
         [&] {
             const testsupport::FullFolder full(_folder, 2);
             AtomicFile file(path);
             return file.Write("new", 3) || file.Commit();
         }},
        {"discarded",
         [&] {
             AtomicFile file(path);
             file.Write("new", 3);
             file.Discard();
             return file.Commit();
         }},
        {"dropped without a commit",
         [&] {
             AtomicFile file(path);
             return !file.Write("new", 3);
         }},
        {"no folder",
         [&] {
             AtomicFile file(wxString::FromUTF8((_folder / "none" / "show.drl").string()));
             return file.IsOpened() || file.Write("new", 3) || file.Commit();
         }},
    };
    for (const auto& failure : failures)
    {
        SCOPED_TRACE(failure.what);
        EXPECT_FALSE(failure.write());
        EXPECT_EQ("old", testsupport::ReadBytes(target));
        EXPECT_EQ(std::set<std::string>{"show.drl"}, Names());
    }
}

TEST_F(AtomicFileTest, WritesCutShortAreClearedAtTheTargetsNextWrite)
{
    // What killed writes left: of this target, of another, and files that
    // only look alike.
    const std::set<std::string> others = {"show.Sdr.Qr5tUv.tmp", "show.drl.backup", "show.drl.Ab1.tmp",
                                          "show.drl.Ab1Cd2.tmp.keep", "show.drl.Ab-Cd2.tmp"};
    for (const std::string& name : others)
        testsupport::WriteBytes(_folder / name, "other");
    testsupport::WriteBytes(_folder / "show.drl.Ab1Cd2.tmp", "partial");
    testsupport::WriteBytes(_folder / "show.drl.zzzzzz.tmp", "partial");
    {
        // A failed write clears nothing.
        const testsupport::FullFolder full(_folder);
        EXPECT_FALSE(Write(_folder / "show.drl", "new"));
    }
    EXPECT_EQ(others.size() + 2, Names().size());
    ASSERT_TRUE(Write(_folder / "show.drl", "new"));
    std::set<std::string> expected = others;
    expected.insert("show.drl");
    EXPECT_EQ(expected, Names());
}
} // namespace
