// A file written whole or not at all: the target is replaced by one rename
// after a flush and never removed, keeps its permission bits (a new one gets
// the file mask's), and the temporary file beside it is named after it
// within the folder's limit on names, is removed when the write fails, and
// is removed at the target's next successful write when an earlier write
// was cut short, never while another writer still holds it. A target that
// is a link is replaced where the link leads. Of two writes that compare the
// target before they rename, the second finds the first one's file.
#include "core/AtomicFile.h"

#include "support/DiskCalls.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <cerrno>
#include <cstring>
#include <functional>
#include <iterator>
#include <map>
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
        EXPECT_TRUE(AtomicFile::IsTemporaryCopy(file.GetTemporaryPath(), wxString::FromUTF8(target.string())))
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

namespace
{
// A writer in a process of its own, as another window is: it writes the
// target's copy and waits; Finish lets it commit, or end as a killed
// program does (without removing its copy).
class OtherProcessWriter
{
public:
    OtherProcessWriter(const fs::path& target, const std::string& bytes)
    {
        int ready[2];
        if (::pipe(ready) != 0 || ::pipe(_go) != 0)
            return;
        _pid = ::fork();
        if (_pid == 0)
        {
            AtomicFile file(wxString::FromUTF8(target.string()));
            const bool written = file.Write(bytes.data(), bytes.size());
            const char copyMade = written ? 'y' : 'n';
            (void)!::write(ready[1], &copyMade, 1);
            char step = 0;
            (void)!::read(_go[0], &step, 1);
            if (step == 'c')
                _exit(file.Commit() ? 0 : 1);
            _exit(2);
        }
        char copyMade = 0;
        (void)!::read(ready[0], &copyMade, 1);
        _writing = copyMade == 'y';
        ::close(ready[0]);
        ::close(ready[1]);
    }
    ~OtherProcessWriter() { Finish(false); }

    bool IsWriting() const { return _writing; }
    // True when the writer committed as asked.
    bool Finish(bool commit)
    {
        if (_pid <= 0)
            return false;
        const char step = commit ? 'c' : 'k';
        (void)!::write(_go[1], &step, 1);
        int status = 0;
        ::waitpid(_pid, &status, 0);
        _pid = -1;
        ::close(_go[0]);
        ::close(_go[1]);
        return WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

private:
    pid_t _pid = -1;
    int _go[2] = {-1, -1};
    bool _writing = false;
};

// Holds every commit before its rename for the scope, calling the function
// then (once: a write it makes itself is not held).
class HeldRename
{
public:
    explicit HeldRename(std::function<void()> meanwhile)
    {
        AtomicFile::HoldBeforeRename([this, meanwhile](const wxString&) {
            if (_held)
                return;
            _held = true;
            meanwhile();
        });
    }
    ~HeldRename() { AtomicFile::HoldBeforeRename(nullptr); }

private:
    bool _held = false;
};

std::string ReadThrough(const fs::path& file)
{
    return testsupport::ReadBytes(file);
}
} // namespace

TEST_F(AtomicFileTest, ACopyAnotherRunningWriterHoldsIsNeverClearedAndOnesLeftByEndedWritersAre)
{
    const fs::path target = _folder / "show.drl";
    testsupport::WriteBytes(target, "old");
    // Another window's save in flight, and one whose program was killed.
    OtherProcessWriter running(target, "theirs");
    {
        OtherProcessWriter killed(target, "killed");
        ASSERT_TRUE(killed.IsWriting());
        EXPECT_FALSE(killed.Finish(false));
    }
    ASSERT_TRUE(running.IsWriting());
    // Held in this process too: another file object of the same target.
    AtomicFile held(wxString::FromUTF8(target.string()));
    ASSERT_TRUE(held.IsOpened());
    EXPECT_EQ(4u, Names().size());

    ASSERT_TRUE(Write(target, "ours"));
    // The killed writer's copy went; the two in flight stay and complete.
    EXPECT_EQ(3u, Names().size());
    EXPECT_TRUE(fs::exists(fs::path(held.GetTemporaryPath().utf8_string())));
    ASSERT_TRUE(held.Write("held", 4));
    ASSERT_TRUE(held.Commit());
    EXPECT_EQ("held", ReadThrough(target));
    EXPECT_TRUE(running.Finish(true));
    EXPECT_EQ("theirs", ReadThrough(target));
    EXPECT_EQ(std::set<std::string>{"show.drl"}, Names());
}

TEST_F(AtomicFileTest, OfTwoOverlappingWritesThatCompareTheTargetTheSecondFindsTheFirstsFile)
{
    const fs::path target = _folder / "show.drl";
    testsupport::WriteBytes(target, "as read");
    const wxString path = wxString::FromUTF8(target.string());
    const FileStamp read = FileStamp::Of(path);

    // This write is held before its rename while another, begun from the
    // same file, completes.
    bool otherCommitted = false;
    AtomicFile first(path);
    first.ReplaceOnlyIf(read);
    ASSERT_TRUE(first.Write("first", 5));
    {
        const HeldRename hold([&] {
            AtomicFile second(path);
            second.ReplaceOnlyIf(read);
            otherCommitted = second.Write("second", 6) && second.Commit();
        });
        EXPECT_FALSE(first.Commit());
    }
    EXPECT_TRUE(otherCommitted);
    EXPECT_TRUE(first.FoundTargetChanged());
    EXPECT_EQ(0, first.GetError());
    EXPECT_EQ("second", ReadThrough(target));
    EXPECT_EQ(std::set<std::string>{"show.drl"}, Names());

    // A file that has gone holds nothing to lose; an unchanged one is replaced.
    for (const bool removed : {true, false})
    {
        SCOPED_TRACE(removed ? "gone" : "unchanged");
        if (removed)
            fs::remove(target);
        AtomicFile file(path);
        file.ReplaceOnlyIf(removed ? read : FileStamp::Of(path));
        ASSERT_TRUE(file.Write("again", 5));
        EXPECT_TRUE(file.Commit());
        EXPECT_FALSE(file.FoundTargetChanged());
        EXPECT_EQ("again", ReadThrough(target));
    }
}

// Another writer holds the target from its compare to its rename (a rename
// that stalls on a network share): a commit that compares waits for it as
// long as it holds it, and then finds its file; the wait is given up only
// when asked, and then nothing is written.
TEST_F(AtomicFileTest, ACommitThatComparesWaitsWhileAnotherWriterRenamesAndGivesUpOnlyWhenAsked)
{
    const fs::path target = _folder / "show.drl";
    const wxString path = wxString::FromUTF8(target.string());
    for (const bool givenUp : {false, true})
    {
        SCOPED_TRACE(givenUp ? "given up" : "waited for");
        testsupport::WriteBytes(target, "as read");
        const FileStamp read = FileStamp::Of(path);
        // The other writer's lock of the target, as its commit takes it.
        int otherLock = ::open(target.c_str(), O_RDONLY);
        ASSERT_EQ(0, ::flock(otherLock, LOCK_EX));

        AtomicFile mine(path);
        mine.ReplaceOnlyIf(read);
        ASSERT_TRUE(mine.Write("mine", 4));
        int waits = 0;
        mine.WhileTargetHeld([&] {
            if (++waits < 20)
                return true;
            if (givenUp)
                return false;
            // The other writer's rename comes, and its lock goes with it.
            testsupport::WriteBytes(_folder / "theirs", "theirs");
            fs::rename(_folder / "theirs", target);
            ::close(otherLock);
            otherLock = -1;
            return true;
        });
        EXPECT_FALSE(mine.Commit());
        EXPECT_GE(waits, 20);
        EXPECT_EQ(!givenUp, mine.FoundTargetChanged());
        EXPECT_EQ(givenUp ? ECANCELED : 0, mine.GetError());
        EXPECT_EQ(givenUp ? "as read" : "theirs", ReadThrough(target));
        EXPECT_EQ(std::set<std::string>{"show.drl"}, Names());
        if (otherLock >= 0)
            ::close(otherLock);
    }
}

TEST_F(AtomicFileTest, ALinkedTargetIsReplacedWhereTheLinkLeadsAndStaysALink)
{
    const fs::path real = _folder / "real";
    const fs::path links = _folder / "links";
    fs::create_directories(real);
    fs::create_directories(links);
    const struct
    {
        const char* what;
        fs::path link;
        fs::path leadsTo;
        fs::path file;
    } cases[] = {
        {"relative", links / "a.drl", "../real/a.drl", real / "a.drl"},
        {"absolute", links / "b.drl", real / "b.drl", real / "b.drl"},
        {"to a link", links / "c.drl", "a.drl", real / "a.drl"},
        {"to no file yet", links / "d.drl", real / "d.drl", real / "d.drl"},
    };
    testsupport::WriteBytes(real / "a.drl", "old a");
    testsupport::WriteBytes(real / "b.drl", "old b");
    fs::permissions(real / "b.drl", fs::perms(0640));
    for (const auto& c : cases)
        fs::create_symlink(c.leadsTo, c.link);
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string bytes = std::string("new ") + c.what;
        {
            AtomicFile file(wxString::FromUTF8(c.link.string()));
            ASSERT_TRUE(file.IsOpened());
            const fs::path copy(file.GetTemporaryPath().utf8_string());
            EXPECT_EQ(fs::canonical(real), fs::canonical(copy.parent_path()));
            ASSERT_TRUE(file.Write(bytes.data(), bytes.size()));
            ASSERT_TRUE(file.Commit());
        }
        EXPECT_TRUE(fs::is_symlink(c.link));
        EXPECT_EQ(c.leadsTo, fs::read_symlink(c.link));
        EXPECT_EQ(bytes, ReadThrough(c.file));
        EXPECT_EQ(fs::weakly_canonical(c.file),
                  fs::path(AtomicFile::Resolve(wxString::FromUTF8(c.link.string())).utf8_string()));
    }
    EXPECT_EQ(0640u, Mode(real / "b.drl"));
    EXPECT_EQ(3u, std::distance(fs::directory_iterator(real), fs::directory_iterator()));

    // A circle of links leads nowhere: nothing is written.
    fs::create_symlink("loop2", links / "loop1");
    fs::create_symlink("loop1", links / "loop2");
    EXPECT_FALSE(Write(links / "loop1", "lost"));
    EXPECT_TRUE(fs::is_symlink(links / "loop1"));
}

TEST_F(AtomicFileTest, ACopyOfALongNameFitsTheFoldersLimitAndStaysItsTargetsOwn)
{
    const std::size_t limit = static_cast<std::size_t>(::pathconf(_folder.c_str(), _PC_NAME_MAX));
    // "é" is two bytes: the name is cut at the end of a character.
    const std::string accented = std::string(200, 'a') + std::string(30, 'e') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9" +
                                 std::string(limit - 242, 'x') + ".drl";
    const std::string names[] = {std::string(limit - 15, 'n') + ".drl", std::string(limit - 14, 'n') + ".drl",
                                 std::string(limit - 4, 'n') + ".drl", std::string(limit - 5, 'n') + ".drl",
                                 accented};
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name.size());
        ASSERT_LE(name.size(), limit);
        const fs::path target = _folder / name;
        AtomicFile file(wxString::FromUTF8(target.string()));
        ASSERT_TRUE(file.IsOpened()) << std::strerror(file.GetError());
        const std::string copy = fs::path(file.GetTemporaryPath().utf8_string()).filename().string();
        EXPECT_LE(copy.size(), limit);
        EXPECT_FALSE(wxString::FromUTF8(copy).empty()) << "cut inside a character";
        EXPECT_TRUE(AtomicFile::IsTemporaryCopy(file.GetTemporaryPath(), wxString::FromUTF8(target.string())));
        for (const std::string& other : names)
            if (other != name)
                EXPECT_FALSE(AtomicFile::IsTemporaryCopy(file.GetTemporaryPath(),
                                                         wxString::FromUTF8((_folder / other).string())));
        ASSERT_TRUE(file.Write("bytes", 5));
        ASSERT_TRUE(file.Commit());
        EXPECT_EQ("bytes", ReadThrough(target));
    }
    EXPECT_EQ(std::size(names), Names().size());
}

TEST_F(AtomicFileTest, ACopyCutShortWhileWrittenIsPartialAndTheStartsClearingTakesOnlyThose)
{
    const fs::path target = _folder / "show.drl";
    testsupport::WriteBytes(target, "old");
    const wxString path = wxString::FromUTF8(target.string());
    const wxString folder = wxString::FromUTF8(_folder.string());
    // Killed while it wrote; killed once it was whole, before its rename.
    {
        OtherProcessWriter writing(target, "part");
        ASSERT_TRUE(writing.IsWriting());
    }
    {
        const HeldRename killedBeforeRename([] { _exit(0); });
        const pid_t child = ::fork();
        if (child == 0)
        {
            AtomicFile file(path);
            file.Write("whole", 5);
            file.Commit();
            _exit(1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // A copy in flight, and a file of the user's that is no copy.
    AtomicFile inFlight(path);
    ASSERT_TRUE(inFlight.Write("in flight", 9));
    testsupport::WriteBytes(_folder / "notes.txt", "mine");
    fs::permissions(_folder / "notes.txt", fs::perms(0200));

    std::vector<wxString> left = AtomicFile::LeftCopies(path);
    ASSERT_EQ(2u, left.size());
    // Told apart by their sizes: a partial copy may not even be read.
    std::map<std::uintmax_t, bool> whole;
    for (const wxString& copy : left)
        whole[fs::file_size(fs::path(copy.utf8_string()))] = AtomicFile::IsWholeCopy(copy);
    EXPECT_EQ((std::map<std::uintmax_t, bool>{{4, false}, {5, true}}), whole);

    AtomicFile::RemovePartialCopies(folder);
    left = AtomicFile::LeftCopies(path);
    ASSERT_EQ(1u, left.size());
    EXPECT_EQ(5u, fs::file_size(fs::path(left.front().utf8_string())));
    EXPECT_TRUE(fs::exists(fs::path(inFlight.GetTemporaryPath().utf8_string())));
    EXPECT_TRUE(fs::exists(_folder / "notes.txt"));
    EXPECT_EQ(4u, Names().size());
}
