#include "core/ArchiveFile.h"

#include "core/ArchiveSupport.h"
#include "core/Archives.h"
#include "core/MappedFile.h"
#include "core/MemoryStreamBuf.h"

#include <boost/archive/archive_exception.hpp>
#include <wx/log.h>

#include <filesystem>
#include <fstream>
#include <istream>
#include <new>
#include <system_error>

namespace srd::archive
{
namespace
{
FileRead Failure(FileRead::Outcome outcome, long code, const std::string& what, const char* context)
{
    wxLogError("%s: %s", context, what);
    FileRead result;
    result.outcome = outcome;
    result.code = code;
    result.what = what;
    return result;
}

// ReadFromBytes; `ended` tells, also when it throws, whether the reading
// reached the end of the bytes.
void ReadToEnd(std::string_view bytes, const ArchiveReader& read, bool& ended)
{
    // Read in place: a large drill is not copied once more into a stream.
    MemoryStreamBuf buffer(bytes);
    std::istream in(&buffer);
    try
    {
        InputArchive archive(in);
        read(archive);
    }
    catch (...)
    {
        ended = in.eof();
        throw;
    }
    ended = in.eof();
    if (in.bad() || in.eof())
        throw Error("archive: the file ends before its contents do");
}
} // namespace

void ReadFromBytes(std::string_view bytes, const ArchiveReader& read)
{
    bool ended = false;
    ReadToEnd(bytes, read, ended);
}

FileRead ReadArchiveBytes(std::string_view bytes, const ArchiveReader& read, const char* context)
{
    bool ended = false;
    try
    {
        ReadToEnd(bytes, read, ended);
        return FileRead();
    }
    catch (const boost::archive::archive_exception& e)
    {
        FileRead result = Failure(FileRead::Outcome::Refused, static_cast<long>(e.code), e.what(), context);
        result.cutShort = ended;
        return result;
    }
    catch (const std::exception& e)
    {
        FileRead result = Failure(FileRead::Outcome::Damaged, 0, e.what(), context);
        result.cutShort = ended;
        return result;
    }
}

FileRead ReadArchiveFile(const wxString& path, const ArchiveReader& read, const char* context)
{
    // Parsed where the system keeps the file: nothing copied, no fresh memory.
    const MappedFile mapped(path);
    if (mapped.IsMapped())
        return ReadArchiveBytes(mapped.Bytes(), read, context);
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return Failure(FileRead::Outcome::Unreadable, 0, "cannot read '" + path.utf8_string() + "'", context);
    return ReadArchiveBytes(bytes, read, context);
}

bool ReadFileBytes(const wxString& path, std::string& bytes)
{
    // A folder opens as a stream whose end lies at the largest offset there
    // is: only a file is read.
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::path(static_cast<const char*>(path.fn_str())), error))
        return false;
    std::ifstream in(path.fn_str(), std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    if (size < 0 || static_cast<unsigned long long>(size) > bytes.max_size())
        return false;
    try
    {
        bytes.resize(static_cast<std::size_t>(size));
    }
    catch (const std::bad_alloc&)
    {
        return false;
    }
    in.seekg(0);
    return static_cast<bool>(in.read(bytes.data(), static_cast<std::streamsize>(size)));
}
} // namespace srd::archive
