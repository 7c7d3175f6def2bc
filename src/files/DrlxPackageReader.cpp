#include "files/DrlxPackageReader.h"

#include "core/SteadyClock.h"

#include "core/JsonStream.h"
#include "files/ThreadJsonParseRapid.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <algorithm>
#include <chrono>
#include <memory>

namespace
{
struct ReadError
{
    wxString message;
};

// Passes at most a given number of bytes on and then reports the end, so a
// document that claims to be small but is not cannot fill the memory.
class BoundedInputStream : public wxFilterInputStream
{
public:
    BoundedInputStream(wxInputStream& stream, std::size_t limit) : wxFilterInputStream(stream), _left(limit) {}

    bool Exceeded() const { return _exceeded; }

protected:
    size_t OnSysRead(void* buffer, size_t size) override
    {
        if (_left == 0)
        {
            // One byte more than allowed tells a full document from a cut one.
            char probe = 0;
            if (m_parent_i_stream->Read(&probe, 1).LastRead() > 0)
                _exceeded = true;
            m_lasterror = wxSTREAM_EOF;
            return 0;
        }
        const size_t read = m_parent_i_stream->Read(buffer, std::min(size, _left)).LastRead();
        _left -= read;
        if (read == 0)
            m_lasterror = m_parent_i_stream->Eof() ? wxSTREAM_EOF : wxSTREAM_READ_ERROR;
        return read;
    }

private:
    std::size_t _left;
    bool _exceeded = false;
};

wxString MemberText(const rapidjson::Value& object, const char* key)
{
    const auto member = object.FindMember(key);
    if (member == object.MemberEnd() || !member->value.IsString())
        return wxString();
    return wxString::FromUTF8(member->value.GetString(), member->value.GetStringLength());
}

// The entry's bytes, refused when they exceed the bound.
std::string ReadBounded(wxInputStream& stream, std::size_t limit)
{
    BoundedInputStream bounded(stream, limit);
    std::string bytes;
    char buffer[8192];
    while (true)
    {
        const size_t read = bounded.Read(buffer, sizeof buffer).LastRead();
        if (read == 0)
            break;
        bytes.append(buffer, read);
    }
    if (bounded.Exceeded())
        throw ReadError{"Cannot read manifest.json from archive"};
    return bytes;
}

// The package's streams: the zip over the file, positioned on the production.
struct Package
{
    std::unique_ptr<wxFFileInputStream> file;
    std::unique_ptr<wxZipInputStream> zip;
};

void OpenProductionEntry(const wxString& path, Package& package)
{
    package.file = std::make_unique<wxFFileInputStream>(path, "rb");
    if (!package.file->IsOk())
        throw ReadError{"Failed to open archive"};
    package.zip = std::make_unique<wxZipInputStream>(*package.file, wxConvUTF8);
    if (!package.zip->IsOk())
        throw ReadError{"Failed to open archive"};

    wxString productionPath;
    bool haveManifest = false;
    int entries = 0;
    for (std::unique_ptr<wxZipEntry> entry(package.zip->GetNextEntry()); entry;
         entry.reset(package.zip->GetNextEntry()))
    {
        if (++entries > DrlxPackageReader::kMaxEntries)
            break;
        if (entry->IsDir())
            continue;
        const wxString name = entry->GetName(wxPATH_UNIX);
        if (!haveManifest)
        {
            if (name != "manifest.json")
                continue;
            haveManifest = true;
            if (!package.zip->OpenEntry(*entry) || !package.zip->CanRead())
                throw ReadError{"Cannot read manifest.json from archive"};
            const std::string bytes = ReadBounded(*package.zip, DrlxPackageReader::kMaxManifestBytes);
            wxMemoryInputStream text(bytes.data(), bytes.size());
            rapidjson::Document manifest;
            if (!ReadJsonFromStream(manifest, text))
                throw ReadError{"Failed to parse manifest"};
            // Members are looked for in an object only (a manifest of
            // another type has no member end either).
            if (!manifest.IsObject())
                throw ReadError{"Unsupported manifest format version"};
            const auto version = manifest.FindMember("formatVersion");
            if (version == manifest.MemberEnd() || !version->value.IsInt() || version->value.GetInt() != 1)
                throw ReadError{"Unsupported manifest format version"};
            productionPath = DrlxPackageReader::ImportDrlxShow(manifest).productionPath;
            if (productionPath.empty())
                throw ReadError{"No valid production path found in manifest"};
            continue;
        }
        if (name == productionPath)
        {
            if (!package.zip->OpenEntry(*entry) || !package.zip->CanRead())
                throw ReadError{"Cannot read production file from archive"};
            return;
        }
    }
    if (!haveManifest)
        throw ReadError{"No manifest found in archive"};
    throw ReadError{wxString::Format("Production file '%s' not found in archive", productionPath)};
}
} // namespace

const std::vector<int>& DrlxPackageReader::GetWeights()
{
    static const std::vector<int> weights = {20, 50, 500, 30, 50, 20, 100, 100, 50, 20, 30, 50, 30};
    return weights;
}

DrlxPackageReader::DrlxPackageReader(WeightedProgress& progress)
    : _progress(progress), _document(std::make_unique<rapidjson::Document>(rapidjson::kObjectType))
{
}

bool DrlxPackageReader::IsPackagePath(const wxString& path)
{
    const wxString extension = wxFileName(path).GetExt().Lower();
    return extension == "drlx" || extension == "zip";
}

DrlxManifestInfo DrlxPackageReader::ImportDrlxShow(const rapidjson::Value& manifest)
{
    DrlxManifestInfo info;
    if (!manifest.IsObject())
        return info;
    const auto show = manifest.FindMember("show");
    if (show != manifest.MemberEnd() && show->value.IsObject())
    {
        info.title = MemberText(show->value, "title");
        info.performingGroup = MemberText(show->value, "performingGroup");
        info.notes = MemberText(show->value, "notes");
    }
    const auto productions = manifest.FindMember("productions");
    if (productions != manifest.MemberEnd() && productions->value.IsArray() && !productions->value.Empty() &&
        productions->value[0].IsObject())
        info.productionPath = MemberText(productions->value[0], "path");
    return info;
}

int DrlxPackageReader::GetDocumentVersion(const rapidjson::Value& document)
{
    if (!document.IsObject())
        return 1;
    const auto version = document.FindMember("version");
    return version != document.MemberEnd() && version->value.IsInt() ? version->value.GetInt() : 1;
}

DrlxPackageReader::Result DrlxPackageReader::Read(const wxString& path)
{
    wxLogStatus("DrillFrame::LoadDrlxRapid Starting...");
    _error.clear();
    _document->SetObject();
    if (!_progress.UpdateProgress(0, _("Opening file...")))
        return Result::Cancelled;
    const bool isZip = IsPackagePath(path);
    wxLogStatus("DrillFrame::LoadDrlxRapid - isZipFile: %s", isZip ? "true" : "false");
    try
    {
        Package package;
        std::unique_ptr<wxFFileInputStream> plain;
        wxInputStream* input = nullptr;
        std::size_t length = 0;
        if (isZip)
        {
            _progress.RaiseHighest(1);
            if (!_progress.SetProgress(_progress.GetHighest(), 0, _("Extracting files from archive...")))
                return Result::Cancelled;
            OpenProductionEntry(path, package);
            input = package.zip.get();
            length = static_cast<std::size_t>(std::max<wxFileOffset>(0, package.zip->GetLength()));
        }
        else
        {
            if (!_progress.UpdateProgress(1, _("Reading drill file...")))
                return Result::Cancelled;
            // The file is opened as the user chose it.
            plain = std::make_unique<wxFFileInputStream>(path, "rb");
            if (!plain->IsOk())
                throw ReadError{"Failed to open drill file"};
            input = plain.get();
            length = static_cast<std::size_t>(std::max<wxFileOffset>(0, plain->GetLength()));
        }
        return prv_Parse(*input, length);
    }
    catch (const ReadError& e)
    {
        _error = e.message;
    }
    catch (const std::exception& e)
    {
        _error = wxString::FromUTF8(e.what());
    }
    wxLogError("DrillFrame::LoadDrlxRapid caught exception! %s", _error);
    return Result::Failed;
}

void DrlxPackageReader::prv_PrepareDocument(std::size_t length)
{
    _document.reset();
    _pool.reset();
    _text.reset();
    _memory.reset();
    // The text with room to find its end, then its values: about 2.2 bytes
    // for each byte of a production document parsed in place (its strings
    // stay in the text). A document that needs more takes further memory as
    // it goes.
    const std::size_t textRoom = (std::min(length, kMaxDocumentBytes) + 4096) / 64 * 64 + 64;
    const std::size_t expected = std::min(textRoom + textRoom / 4 * 9 + 65536, JsonParseMemory::kMaxKeptBytes);
    _memory = std::make_unique<JsonParseMemory>(expected);
    char* const block = _memory->GetData();
    const std::size_t size = _memory->GetSize();
    // The values start on a 64-byte boundary: the pool's headers need their
    // alignment, and a block kept at its cap is not a multiple of three.
    const std::size_t text = std::min(textRoom, size / 3) / 64 * 64;
    _text = std::make_unique<JsonDocumentText>(block, text);
    _pool = std::make_unique<rapidjson::MemoryPoolAllocator<>>(block + text, size - text);
    _document = std::make_unique<rapidjson::Document>(rapidjson::kObjectType, _pool.get());
}

DrlxPackageReader::Result DrlxPackageReader::prv_Parse(wxInputStream& input, std::size_t length)
{
    wxLogStatus("DrillFrame::LoadDrlxRapid - jsonStream: %p", static_cast<const void*>(&input));
    prv_PrepareDocument(length);
    rapidjson::Document& document = *_document;
    const int parseStart = _progress.GetCurrent();
    const int parseEnd = parseStart + _progress.GetWeight(2);
    if (!_progress.SetProgress(parseStart, 0, _("Parsing drill file (interruptible)...")))
        return Result::Cancelled;
    wxLogStatus("DrillFrame::LoadDrlxRapid - step3Start: %d", parseStart);
    _progress.GetSink().Yield();
    wxLogStatus("DrillFrame::LoadDrlxRapid - yield");
    // The span stands for 1.5 seconds per MB, at least 10 seconds.
    const double expected = std::max(100.0, length / 1024.0 / 1024.0 * 15.0);

    BoundedInputStream bounded(input, kMaxDocumentBytes);
    int result = 0;
    std::unique_ptr<ThreadJsonParseRapid> worker;
    if (_useWorker)
        worker = prv_StartWorker(bounded, document, result);
    if (worker)
    {
        prv_PrefaultWhileParsing(*worker);
        prv_WaitForWorker(*worker, parseStart, parseEnd, expected);
    }
    else
        result = ThreadJsonParseRapid::ParseDocument(&bounded, _text.get(), &document, _progress.GetCancelFlag());

    if (_progress.IsCancelled())
        return Result::Cancelled;
    if (!_progress.SetProgress(parseEnd, 0, _("Parsing drill file...")))
        return Result::Cancelled;
    _progress.MoveTo(parseEnd);
    wxLogStatus("DrillFrame::LoadDrlxRapid - step3End: %d", parseEnd);
    wxLogStatus("DrillFrame::LoadDrlxRapid - numErrors: %d", result);
    wxLogStatus("DrillFrame::LoadDrlxRapid - cancelled: %s", _progress.IsCancelled() ? "true" : "false");
    if (bounded.Exceeded())
    {
        _error = "Production file is too large";
        return Result::Failed;
    }
    return result == 0 ? Result::Parsed : Result::Unreadable;
}

std::unique_ptr<ThreadJsonParseRapid> DrlxPackageReader::prv_StartWorker(wxInputStream& input,
                                                                         rapidjson::Document& document, int& result)
{
    auto worker = std::make_unique<ThreadJsonParseRapid>(&input, _text.get(), &document, _progress.GetCancelFlag(),
                                                         &result);
    if (worker->Create() != wxTHREAD_NO_ERROR)
    {
        wxLogStatus("DrillFrame::LoadDrlxRapid - create thread failed");
        wxLogWarning("Failed to create parsing thread, parsing synchronously");
        return nullptr;
    }
    wxLogStatus("DrillFrame::LoadDrlxRapid - create thread success");
    if (worker->Run() != wxTHREAD_NO_ERROR)
    {
        wxLogWarning("Failed to start parsing thread, parsing synchronously");
        return nullptr;
    }
    return worker;
}

void DrlxPackageReader::prv_WaitForWorker(ThreadJsonParseRapid& worker, int parseStart, int parseEnd,
                                          double expected)
{
    const long long start = srd::SteadyMs();
    const long long whole = std::max<long long>(1, static_cast<long long>(expected) * 100);
    // Woken as soon as the parse ends, else every 100 ms to show progress.
    while (!worker.WaitForParse(std::chrono::milliseconds(100)) && worker.IsAlive())
    {
        const long long percent = std::min<long long>(95, (srd::SteadyMs() - start) * 100 / whole);
        const int value = parseStart + static_cast<int>((parseEnd - parseStart) * percent / 100);
        // A cancel sets the flag the parse reads at its next event.
        if (!_progress.SetProgress(value, parseEnd, _("Parsing drill file (interruptible)...")))
            break;
        _progress.GetSink().Yield();
    }
    worker.Wait();
}

void DrlxPackageReader::prv_PrefaultWhileParsing(ThreadJsonParseRapid& worker)
{
    // Memory made for this read faults in page by page as the worker first
    // writes it, at the cost of clearing each page: more than the parse
    // itself for a large document. This thread only waits meanwhile, so it
    // readies the pages ahead of the worker, which writes the text and then
    // the values: it readies pages several times faster than the worker
    // inflates the text. A piece at a time, so that it stops soon once the
    // parse has ended.
    if (!_memory->IsFresh())
        return;
    constexpr std::size_t kPiece = std::size_t(2) << 20;
    const std::size_t size = _memory->GetSize();
    for (std::size_t from = 0; from < size; from += kPiece)
    {
        const std::size_t to = std::min(from + kPiece, size);
        if (worker.WaitForParse(std::chrono::milliseconds(0)) || !_memory->Prefault(from, to))
            return;
    }
}
