// Files the program writes are on the disk before they replace the old
// ones: each is written to a temporary file that is flushed (fsync) before
// it is renamed over the target, so that a crash right after a save that
// was reported as done cannot lose it. The test program records the system
// calls the toolkit makes for this (it defines fsync and rename itself and
// passes them on), and each writer's target must have its flush before its
// rename.
#include "ExchangeTestSupport.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <mutex>

namespace
{
struct DiskCall
{
    bool sync;
    std::string path; // the file flushed, or the one renamed to
    std::string from; // the one renamed
};

std::mutex s_callsMutex;
std::vector<DiskCall> s_calls;

std::string PathOfDescriptor(int fd)
{
    char link[64];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    char target[4096];
    const ssize_t length = readlink(link, target, sizeof target - 1);
    return length > 0 ? std::string(target, static_cast<size_t>(length)) : std::string();
}

void Record(DiskCall call)
{
    const std::lock_guard<std::mutex> lock(s_callsMutex);
    s_calls.push_back(std::move(call));
}
} // namespace

extern "C" int fsync(int fd)
{
    static const auto real = reinterpret_cast<int (*)(int)>(dlsym(RTLD_NEXT, "fsync"));
    Record({true, PathOfDescriptor(fd), std::string()});
    return real(fd);
}

extern "C" int rename(const char* from, const char* to)
{
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "rename"));
    Record({false, to, from});
    return real(from, to);
}

using namespace exchangetest;

namespace
{
class DurableWritesTest : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        MakeProduction();
        const std::lock_guard<std::mutex> lock(s_callsMutex);
        s_calls.clear();
    }

    // Whether the file renamed onto the target was flushed before.
    static bool FlushedBeforeItReplaced(const wxString& target)
    {
        const std::string path = fs::weakly_canonical(target.utf8_string()).string();
        const std::lock_guard<std::mutex> lock(s_callsMutex);
        for (std::size_t i = 0; i < s_calls.size(); ++i)
        {
            const DiskCall& call = s_calls[i];
            if (call.sync || fs::weakly_canonical(call.path).string() != path)
                continue;
            const std::string temporary = fs::weakly_canonical(call.from).string();
            for (std::size_t j = 0; j < i; ++j)
                if (s_calls[j].sync && s_calls[j].path == temporary)
                    return true;
            return false;
        }
        ADD_FAILURE() << "nothing was renamed onto " << path;
        return false;
    }
};
} // namespace

TEST_F(DurableWritesTest, EveryWriterFlushesItsFileBeforeItReplacesTheOldOne)
{
    const struct
    {
        const char* what;
        std::string file;
        std::function<bool(const wxString&)> write;
    } writers[] = {
        {"drill file", "show.drl", [this](const wxString& path) { return _frame->SaveDrl(path); }},
        {"drill package", "show.drlx", [this](const wxString& path) { return _frame->SaveDrlxRapid(path, 1, 5); }},
        {"show archive", "show.Stridera", [this](const wxString& path) { return _frame->ExportShow(path); }},
    };
    // Saved with its show file, as a show export asks.
    _prompts->files.push_back(Path("show.Sdr"));
    ASSERT_TRUE(_frame->Save(Path("show.drl")));
    for (const auto& writer : writers)
    {
        SCOPED_TRACE(writer.what);
        // Written twice: the second replaces a file that exists.
        for (int round = 0; round < 2; ++round)
        {
            {
                const std::lock_guard<std::mutex> lock(s_callsMutex);
                s_calls.clear();
            }
            ASSERT_TRUE(writer.write(Path(writer.file)));
            EXPECT_TRUE(FlushedBeforeItReplaced(Path(writer.file))) << "round " << round;
        }
    }
}
