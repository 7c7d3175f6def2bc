#pragma once
// Shared by every fuzz target. A target defines
//     extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
// and reads the bytes through the program's own reader. The toolkit is set up
// once, before the first input, by the support library.

#include "core/ArchiveFile.h"
#include "core/Archives.h"
#include "core/MemoryStreamBuf.h"

#include <rapidjson/document.h>
#include <wx/filename.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <istream>
#include <map>
#include <sstream>
#include <string>

namespace fuzzsupport
{
// The input as text (readers of text formats take a string or a stream).
inline std::string AsText(const uint8_t* data, size_t size)
{
    return std::string(reinterpret_cast<const char*>(data), size);
}

// Runs read(archive) on a text archive of the text. A damaged archive is
// refused with an exception, which is what the program's readers catch.
template <class Read> void WithArchive(const std::string& text, Read read)
{
    try
    {
        // Over the bytes in memory, as the program reads its files.
        srd::archive::MemoryStreamBuf buffer(text);
        std::istream in(&buffer);
        srd::archive::InputArchive archive(in);
        read(archive);
    }
    catch (const std::exception&)
    {
    }
}

// Parses the text as JSON (as the program's readers do) and runs
// read(document) when it is JSON.
template <class Read> void WithJson(const std::string& text, Read read)
{
    rapidjson::Document document;
    document.Parse(text.c_str(), text.size());
    if (document.HasParseError())
        return;
    try
    {
        read(document);
    }
    catch (const std::exception&)
    {
        // Some importers refuse a document without a required member by
        // throwing, which their callers catch.
    }
}

// The text an archive writer produces.
template <class Write> std::string Saved(Write write)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        write(archive);
    }
    return out.str();
}

// Stops the run with what went wrong: a fault the input found.
[[noreturn]] inline void Fail(const char* what, const std::string& saved)
{
    std::fprintf(stderr, "fuzz: %s (%zu bytes saved):\n%.2000s\n", what, saved.size(), saved.c_str());
    std::abort();
}

// Two saved forms that should be the same bytes: where they part, and stop.
[[noreturn]] inline void FailMismatch(const std::string& saved, const std::string& again,
                                      const char* what = "saving again gives other bytes")
{
    std::size_t at = 0;
    while (at < saved.size() && at < again.size() && saved[at] == again[at])
        ++at;
    const std::size_t from = at > 60 ? at - 60 : 0;
    std::fprintf(stderr, "fuzz: %s (%zu and %zu bytes, first difference at %zu):\n%.200s\n---\n%.200s\n", what,
                 saved.size(), again.size(), at, saved.c_str() + from, again.c_str() + from);
    // STRIDERA_FUZZ_LOG shows both whole, to compare them at leisure.
    if (std::getenv("STRIDERA_FUZZ_LOG"))
        std::fprintf(stderr, "fuzz: first:\n%s\n---\nsecond:\n%s\n", saved.c_str(), again.c_str());
    std::abort();
}

// What the program saved from an input must load again and save to the same
// bytes: readThenSave(archive) reads the saved text back and returns what it
// saves in turn. Anything else is a fault, reported by stopping the run.
template <class ReadThenSave> void CheckResave(const std::string& saved, ReadThenSave readThenSave)
{
    std::string again;
    try
    {
        srd::archive::MemoryStreamBuf buffer(saved);
        std::istream in(&buffer);
        srd::archive::InputArchive archive(in);
        again = readThenSave(archive);
    }
    catch (const std::exception& error)
    {
        std::fprintf(stderr, "fuzz: %s\n", error.what());
        Fail("what was saved does not load again", saved);
    }
    if (again != saved)
        FailMismatch(saved, again);
}

// The same for a whole file: save(path) writes what is open to the file and
// load(path) opens it again (false when refused). Both go through the path
// given, so names the file keeps of itself are the same each time. content
// (path, bytes) gives what must stay the same, by default every byte: a file
// that records when it was written leaves that out.
inline bool WholeFile(const wxString& path, std::string& bytes)
{
    return srd::archive::ReadFileBytes(path, bytes);
}

template <class Save, class Load, class Content = bool (*)(const wxString&, std::string&)>
void CheckFileResave(const wxString& path, Save save, Load load, Content content = WholeFile)
{
    std::string saved;
    if (!save(path) || !content(path, saved))
        Fail("what was read cannot be saved", saved);
    if (!load(path))
        Fail("what was saved does not load again", saved);
    std::string again;
    if (!save(path) || !content(path, again))
        Fail("what was saved and loaded again cannot be saved", saved);
    if (again != saved)
        FailMismatch(saved, again);
}

// What was read from the input must come back when its first save is read:
// content() gives what the program holds in a form other than the file's
// own, so that what the file's writer leaves out shows. It is taken as the
// input was read, and again once the first save has been read back.
// (CheckFileResave then holds the saves to each other.)
template <class Save, class Load, class Content>
void CheckFirstSaveKeeps(const wxString& path, Save save, Load load, Content content)
{
    const std::string read = content();
    if (!save(path))
        Fail("what was read cannot be saved", read);
    if (!load(path))
        Fail("what was saved does not load again", read);
    const std::string reread = content();
    if (reread != read)
        FailMismatch(read, reread, "the first save does not keep what was read");
}

// Writes the input over one temporary file of the reader's extension and
// returns its path (one such file per target).
inline const wxString& InputFile(const char* prefix, const char* extension, const uint8_t* data, size_t size)
{
    static const wxString path = wxFileName::CreateTempFileName(prefix) + extension;
    std::ofstream(path.utf8_string(), std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

// A temporary file for what the program saves from an input: one for each
// prefix and extension, the same for every input.
inline const wxString& SavedFile(const char* prefix, const char* extension)
{
    static std::map<std::string, wxString> paths;
    wxString& path = paths[std::string(prefix) + extension];
    if (path.empty())
        path = wxFileName::CreateTempFileName(prefix) + extension;
    return path;
}
} // namespace fuzzsupport
