#pragma once
// An AtomicFile committed on a thread of its own. The commit's flush waits
// on the disk, not on the processor, so the thread that wrote the file goes
// on with its work meanwhile and waits only for what is left of the flush
// when it needs the file in place. Nothing else touches the file until then.

#include <memory>
#include <thread>

class AtomicFile;

class BackgroundCommit
{
public:
    // Starts committing the file, written whole.
    explicit BackgroundCommit(std::unique_ptr<AtomicFile> file);
    // Waits for the commit.
    ~BackgroundCommit();
    BackgroundCommit(const BackgroundCommit&) = delete;
    BackgroundCommit& operator=(const BackgroundCommit&) = delete;

    // Waits for the commit; true when the file replaced its target. A
    // failure is noted for this thread's FileFailure::Watch.
    bool Wait();

private:
    std::unique_ptr<AtomicFile> _file;
    bool _committed = false;
    std::thread _thread;
};
