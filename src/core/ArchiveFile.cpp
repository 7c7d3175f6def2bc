#include "core/ArchiveFile.h"

#include "core/ArchiveSupport.h"
#include "core/Archives.h"

#include <boost/archive/archive_exception.hpp>
#include <wx/log.h>

#include <fstream>
#include <istream>
#include <streambuf>

namespace srd::archive
{
namespace
{
// A read-only stream buffer over bytes already in memory. It tells its
// position, which the archive asks for to bound what it reads.
class MemoryBuffer : public std::streambuf
{
public:
    explicit MemoryBuffer(const std::string& bytes)
    {
        char* begin = const_cast<char*>(bytes.data());
        setg(begin, begin, begin + bytes.size());
    }

protected:
    pos_type seekoff(off_type offset, std::ios_base::seekdir from, std::ios_base::openmode which) override
    {
        if (!(which & std::ios_base::in))
            return pos_type(off_type(-1));
        char* base = from == std::ios_base::beg ? eback() : from == std::ios_base::cur ? gptr() : egptr();
        if (offset < eback() - base || offset > egptr() - base)
            return pos_type(off_type(-1));
        setg(eback(), base + offset, egptr());
        return pos_type(gptr() - eback());
    }
    pos_type seekpos(pos_type position, std::ios_base::openmode which) override
    {
        return seekoff(off_type(position), std::ios_base::beg, which);
    }
};

FileRead Failure(FileRead::Outcome outcome, long code, const std::string& what, const char* context)
{
    wxLogError("%s: %s", context, what);
    FileRead result;
    result.outcome = outcome;
    result.code = code;
    result.what = what;
    return result;
}
} // namespace

void ReadFromBytes(const std::string& bytes, const ArchiveReader& read)
{
    // Read in place: a large drill is not copied once more into a stream.
    MemoryBuffer buffer(bytes);
    std::istream in(&buffer);
    InputArchive archive(in);
    read(archive);
    if (in.bad() || in.eof())
        throw Error("archive: the file ends before its contents do");
}

FileRead ReadArchiveBytes(const std::string& bytes, const ArchiveReader& read, const char* context)
{
    try
    {
        ReadFromBytes(bytes, read);
        return FileRead();
    }
    catch (const boost::archive::archive_exception& e)
    {
        return Failure(FileRead::Outcome::Refused, static_cast<long>(e.code), e.what(), context);
    }
    catch (const std::exception& e)
    {
        return Failure(FileRead::Outcome::Damaged, 0, e.what(), context);
    }
}

FileRead ReadArchiveFile(const wxString& path, const ArchiveReader& read, const char* context)
{
    std::string bytes;
    if (!ReadFileBytes(path, bytes))
        return Failure(FileRead::Outcome::Unreadable, 0, "cannot read '" + path.utf8_string() + "'", context);
    return ReadArchiveBytes(bytes, read, context);
}

bool ReadFileBytes(const wxString& path, std::string& bytes)
{
    std::ifstream in(path.utf8_string(), std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    const std::streamoff size = in.tellg();
    if (size < 0)
        return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(bytes.data(), static_cast<std::streamsize>(size)));
}
} // namespace srd::archive
