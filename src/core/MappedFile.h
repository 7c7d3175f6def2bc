#pragma once
// A file's bytes mapped read-only into memory, for a reader that parses them
// where they lie. The pages are the system's cached copy of the file: nothing
// is copied, and no fresh memory is faulted in page by page (a large block
// of fresh memory, which the heap maps anew for every request of 4 MB or
// more, cost most of reading a large drill).
//
// The bytes always end with a readable zero, as a string's do: a file whose
// size is a whole number of pages, or that cannot be mapped, is not mapped
// (IsMapped() is false) and the caller reads it as usual.

#include <wx/string.h>

#include <cstddef>
#include <string_view>

class MappedFile
{
public:
    explicit MappedFile(const wxString& path);
    ~MappedFile();
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool IsMapped() const { return _data != nullptr; }
    std::string_view Bytes() const { return {static_cast<const char*>(_data), _size}; }

private:
    void* _data = nullptr;
    std::size_t _size = 0;
};
