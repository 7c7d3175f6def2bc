#include "core/BackgroundCommit.h"

#include "core/AtomicFile.h"
#include "core/FileFailure.h"

#include <utility>

BackgroundCommit::BackgroundCommit(std::unique_ptr<AtomicFile> file)
    : _file(std::move(file)), _thread([this] { _committed = _file->Commit(); })
{
}

BackgroundCommit::~BackgroundCommit()
{
    Wait();
}

bool BackgroundCommit::Wait()
{
    if (!_thread.joinable())
        return _committed;
    _thread.join();
    // Told to the waiting thread's watch, as a commit of its own would be.
    if (!_committed)
        FileFailure::Note(_file->GetTarget(), _file->GetError());
    return _committed;
}
