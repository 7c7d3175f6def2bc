#pragma once
// Where the program begins to write files: AtomicFile names each folder it
// puts a copy in before the copy's first byte, so that the start after a
// write cut short (the program killed, a power cut) knows where that copy
// lies, also far from any drill (a printed PDF, an exported package). The
// program keeps them (app/FolderLedger); the one in use is
// SeamSlot<WrittenFolders>::Get().

#include <wx/string.h>

#include <memory>

class WrittenFolders
{
public:
    virtual ~WrittenFolders() = default;

    // A copy is about to be written in the folder.
    virtual void Writing(const wxString& folder) = 0;

    static std::unique_ptr<WrittenFolders> MakeDefault();
};
