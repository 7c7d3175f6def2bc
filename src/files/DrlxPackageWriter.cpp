/*
 * Turns a range of sets into a zip package holding a manifest and one production document. Write
 * drives it: it builds the document in memory without positions, makes the manifest text, then
 * passes both to the zip step, which streams them beside the target and commits last. Positions
 * are made while the entry is being written. All steps share one progress object and must run in
 * order, since later ones start from its current value. A cancel comes back as false, save during
 * the final copy, while failures travel as exceptions to Write.
 */
#include "files/DrlxPackageWriter.h"

#include "core/SteadyClock.h"

#include "app/AtomicFileOutputStream.h"
#include "app/GlobalSettings.h"
#include "frame/Stridera.h"
#include "core/FileFailure.h"
#include "files/ProductionFiles.h"
#include "files/ZipEntryPipe.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "timeline/TimelineModel.h"
#include "view/Gui.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <wx/datetime.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/zipstrm.h>

#include <chrono>
#include <filesystem>
#include <system_error>

namespace
{
constexpr int kDocumentVersion = 4;
constexpr int kSchemaVersion = 4;
constexpr int kFormatVersion = 1;
// Where the spans of the later steps end on the scale of 1000.
constexpr int kWritingEnd = 900;
// Both ends are running sums of GetWeights: the first nine weights give 900 and the tenth, 80,
// gives 980. A change to the weights has to be carried over here.
constexpr int kArchiveEnd = 980;
// Memory for one performer's positions while they are written: a drill of
// 60 sets takes about a tenth of it.
constexpr std::size_t kPositionsRoom = std::size_t(1) << 20;

rapidjson::Value Text(const wxString& text, rapidjson::MemoryPoolAllocator<>& allocator)
{
    // The UTF-8 text is local, so the value is made with the allocator, which copies the bytes;
    // without it the value would point into freed memory.
    const std::string utf8 = text.utf8_string();
    return rapidjson::Value(utf8.c_str(), static_cast<rapidjson::SizeType>(utf8.size()), allocator);
}

wxString VersionText()
{
    auto* app = dynamic_cast<Stridera*>(wxTheApp);
    return app ? app->GetVersionString() : wxString();
}

// Thrown inside Write to end it through its one failure path; the message
// says why in the user's words.
struct WriteError
{
    wxString message;
};

// The failure of the package file itself, in the system's words.
WriteError FileError(const wxString& path, int error)
{
    // The general sentence stands in when the error yields none, so that GetError is not blank
    // after a failure.
    const wxString reason = FileFailure(path, error).Sentence();
    return WriteError{reason.empty() ? wxString(_("The file could not be written.")) : reason};
}
} // namespace

const std::vector<int>& DrlxPackageWriter::GetWeights()
{
    static const std::vector<int> weights = {10, 50, 50, 50, 20, 100, 400, 200, 20, 80, 20};
    return weights;
}

DrlxPackageWriter::DrlxPackageWriter(const ProductionInfo& show, ProgressSink& sink)
    : _show(show), _progress(sink, GetWeights())
{
}

wxString DrlxPackageWriter::GetDrlxProductionPath(const wxString& title)
{
    wxString name;
    for (wxUniChar c : title)
    {
        // "A/B: Finale" becomes "A_B_ Finale". "../x" becomes ".._x" here and "_._x" after the
        // check for a leading dot. Accented letters pass unchanged.
        const bool unsafe = c == '/' || c == '\\' || c == ':' || c.GetValue() < 0x20 || c.GetValue() == 0x7f;
        name += unsafe ? wxUniChar('_') : c;
    }
    // ".." and other names that start with a dot are not file names of their own.
    if (name.StartsWith("."))
        name[0] = '_';
    if (name.empty())
        name = "Untitled";
    return "productions/" + name + ".json";
}

void DrlxPackageWriter::EmitDrlxManifest(rapidjson::Document& manifest, rapidjson::MemoryPoolAllocator<>& allocator,
                                         int setOffset) const
{
    manifest.SetObject();
    manifest.AddMember("formatVersion", kFormatVersion, allocator);
    manifest.AddMember("generator", Text("Stridera " + VersionText(), allocator), allocator);
    manifest.AddMember("created", Text(wxDateTime::Now().Format("%Y-%m-%dT%H:%M:%S"), allocator), allocator);
    rapidjson::Value show(rapidjson::kObjectType);
    show.AddMember("title", Text(_show.GetName(), allocator), allocator);
    show.AddMember("performingGroup", Text(_show.GetEnsemble(), allocator), allocator);
    show.AddMember("notes", Text(_show.GetNotes(), allocator), allocator);
    manifest.AddMember("show", show, allocator);

    rapidjson::Value productions(rapidjson::kArrayType);
    if (const ProductionSegment* segment = _show.GetSegment(-1))
    {
        rapidjson::Value production(rapidjson::kObjectType);
        production.AddMember("title", Text(segment->GetTitle(), allocator), allocator);
        production.AddMember("writer", Text(segment->GetWriter(), allocator), allocator);
        // Write names the zip entry with the same function and the same segment's title, so the
        // path listed here matches the entry.
        production.AddMember("path", Text(GetDrlxProductionPath(segment->GetTitle()), allocator), allocator);
        production.AddMember("schemaVersion", kSchemaVersion, allocator);
        // Counts from the start of the whole show: with first = 5 the offset is 4, so a starting
        // set of 1 is written as 5.
        production.AddMember("startingSet", segment->GetStartingSet() + setOffset, allocator);
        const wxString letter = GetDrillSetList().GetStartingRehearsalMarkLetter(setOffset, *segment);
        production.AddMember("startingRehearsalMark", Text(letter, allocator), allocator);
        productions.PushBack(production, allocator);
    }
    manifest.AddMember("productions", productions, allocator);
}

bool DrlxPackageWriter::prv_BuildDocument(rapidjson::Document& document, const wxString& packagePath, int first,
                                          int last)
{
    auto& allocator = document.GetAllocator();
    document.SetObject();
    if (!_progress.UpdateProgress(0, _("Setting up JSON structure...")))
        return false;
    document.AddMember("version", kDocumentVersion, allocator);

    if (!_progress.UpdateProgress(1, _("Exporting production information...")))
        return false;
    rapidjson::Value production(rapidjson::kObjectType);
    _show.EmitJsonRapid(production, packagePath, allocator, first - 1);
    if (!_progress.UpdateProgress(2, _("Exporting music timing data...")))
        return false;
    // The music is named as the drill names it: no base folder is given.
    if (TimelineModel* timeline = GetDrillSetList().GetTimelineModel())
        timeline->EmitMusicJsonRapid(production, allocator, first, last, wxString());
    // AddMember moves the value and leaves `production` null, so the music has to be in it before
    // this.
    document.AddMember("productionData", production, allocator);

    if (!_progress.UpdateProgress(3, _("Exporting canvas information...")))
        return false;
    rapidjson::Value canvas(rapidjson::kObjectType);
    GetGui()->EmitCanvasJsonRapid(canvas, packagePath, allocator);
    document.AddMember("canvas", canvas, allocator);

    if (!_progress.UpdateProgress(4, _("Exporting grid names...")))
        return false;
    rapidjson::Value gridNames(rapidjson::kObjectType);
    GlobalSettings::GetInstance()->EmitGridNamesJsonRapid(gridNames, allocator);
    document.AddMember("gridNames", gridNames, allocator);

    if (!_progress.UpdateProgress(5, _("Exporting sets and subsets...")))
        return false;
    rapidjson::Value sets(rapidjson::kArrayType);
    GetDrillSetList().EmitJsonRapid(sets, allocator, first, last);
    document.AddMember("setData", sets, allocator);

    // Step 6 weighs 400 and the steps before it add up to 280, so its span runs from 280 to 680
    // once those are done.
    const int start = _progress.GetCurrent();
    const int end = start + _progress.GetWeight(6);
    const wxString message = _("Exporting performers and dots...");
    if (!_progress.SetProgress(start, 0, message))
        return false;
    const auto callback = _progress.SpanReporter(start, end, message);
    if (!PerformerListSingleton::GetInstance()->EmitJsonRapid(document, allocator, callback, first, last, false) ||
        _progress.IsCancelled())
        return false;
    _progress.MoveTo(end);
    return true;
}

DrlxPackageWriter::Result DrlxPackageWriter::Write(const wxString& requested, int first, int last)
{
    const wxString path = ProductionFiles::EnsureExtension(requested, "drlx");
    wxLogStatus("DrillFrame::SaveDrlxRapid(%s)", path);
    // Cleared first so that GetError speaks of this run only, and a false return without an error
    // text counts as a cancel.
    _error.clear();
    try
    {
        // The performers' positions, most of the document, are built one
        // performer at a time while the document is written.
        rapidjson::Document document;
        if (!prv_BuildDocument(document, path, first, last))
            return Result::Cancelled;

        // The document is written straight into the package's entry: no
        // file of it ever lies in a shared temporary folder.
        if (!_progress.SetProgress(_progress.GetCurrent() + _progress.GetWeight(7) / 2, kWritingEnd,
                                   _("Writing drill to file...")))
            return Result::Cancelled;

        rapidjson::Document manifest;
        const int setOffset = first - 1;
        EmitDrlxManifest(manifest, manifest.GetAllocator(), setOffset);
        // The view passed to prv_WriteZip points into this buffer, which therefore has to stay
        // unchanged until that call returns.
        rapidjson::StringBuffer manifestText;
        rapidjson::PrettyWriter<rapidjson::StringBuffer> pretty(manifestText);
        pretty.SetIndent(' ', 4);
        manifest.Accept(pretty);

        const ProductionSegment* segment = _show.GetSegment(-1);
        const wxString entryName = GetDrlxProductionPath(segment ? segment->GetTitle() : wxString());
        if (!prv_WriteZip(path, std::string_view(manifestText.GetString(), manifestText.GetSize()), entryName,
                          document, first, last))
            return _error.empty() ? Result::Cancelled : Result::Failed;
        return Result::Written;
    }
    catch (const WriteError& e)
    {
        // WriteError does not derive from std::exception, so it needs this handler of its own.
        _error = e.message;
    }
    catch (const std::exception& e)
    {
        _error = wxString::FromUTF8(e.what());
    }
    wxLogError("DrillFrame::SaveDrlxRapid caught exception! %s", _error);
    return Result::Failed;
}

bool DrlxPackageWriter::prv_WriteZip(const wxString& path, std::string_view manifest, const wxString& entryName,
                                     const rapidjson::Document& production, int first, int last)
{
    const wxFileName target(path);
    const wxString folder = target.GetPath();
    if (!folder.empty() && !wxFileName::DirExists(folder))
    {
        // The system's reason is kept: the toolkit's own call logs over it.
        std::error_code made;
        // The error code decides, not the return value, which is false also when the folders exist
        // already.
        std::filesystem::create_directories(std::filesystem::path(folder.utf8_string()), made);
        if (made)
            throw FileError(folder, made.value());
    }

    // Written beside the target, flushed to the disk and renamed over it
    // once complete.
    AtomicFileOutputStream file(path);
    if (!file.IsOk())
        throw FileError(path, file.GetError());
    bool complete = false;
    {
        wxZipOutputStream zip(file, -1, wxConvUTF8);
        // Opening the next entry ends the one before, so the manifest has to be written whole
        // before the production begins.
        zip.PutNextEntry("manifest.json");
        zip.Write(manifest.data(), manifest.size());
        zip.PutNextEntry(entryName);
        bool written = false;
        try
        {
            written = prv_WriteEntry(zip, production, first, last);
        }
        catch (const WriteError&)
        {
            // The zip is closed while its file is still open, as closing writes to it; only then
            // is the file dropped. The rethrow lets Write report a failure, where the cancel below
            // returns false.
            zip.Close();
            file.Discard();
            throw;
        }
        if (!written)
        {
            zip.Close();
            file.Discard();
            return false;
        }
        // The order matters: Close writes the zip's directory of entries, so the file can be
        // judged only afterwards, when an error in those last bytes shows too.
        complete = zip.IsOk() && zip.Close() && !file.HasFailed();
    }
    if (!complete)
    {
        // Taken before the discard, so that the message does not depend on what discarding does to
        // the stream's state.
        const int error = file.GetError();
        file.Discard();
        throw FileError(path, error);
    }
    _progress.MoveTo(kArchiveEnd);
    // The last point at which a cancel is obeyed. Once Commit is called the outcome is either a
    // written package or a failure.
    if (!_progress.UpdateProgress(10, _("Cleaning up...")))
    {
        file.Discard();
        return false;
    }
    if (!file.Commit())
        throw FileError(path, file.GetError());
    return true;
}

bool DrlxPackageWriter::prv_WriteEntry(wxOutputStream& entry, const rapidjson::Document& production, int first,
                                      int last)
{
    // The entry compresses what the writer gives it on a thread of its own.
    ZipEntryPipe pipe(entry);
    rapidjson::Writer<ZipEntryPipe> writer(pipe);
    // The base for the progress of the positions: 780, which is the 680 reached after the
    // performers plus half of step 7's 200.
    const int start = _progress.GetCurrent();
    bool cancelled = false;
    writer.StartObject();
    for (const auto& member : production.GetObject())
    {
        writer.Key(member.name.GetString(), member.name.GetStringLength());
        // The value stored under this name is ignored and only marks where the array goes. Were
        // the name to change in the performers' export, the empty array would be written and the
        // positions would be missing.
        if (member.name == "positionData")
        {
            if (!prv_WritePositions(writer, start, first, last))
            {
                cancelled = true;
                break;
            }
        }
        else
        {
            prv_WriteValue(member.value, writer);
        }
    }
    // A cancel leaves the JSON object open and the pipe unfinished. That is acceptable only
    // because prv_WriteZip discards the file on false.
    if (cancelled || _progress.IsCancelled())
        return false;
    writer.EndObject();
    pipe.Finish();
    _progress.MoveTo(kWritingEnd);
    if (!_progress.SetProgress(kWritingEnd, 0, _("Creating archive...")))
        return false;

    // The copy into the archive reports at least once, as it ends; a cancel
    // during it is an error the user is shown, as the package is not whole.
    const double total = static_cast<double>(std::max<std::size_t>(1, pipe.GetWritten()));
    const int span = kArchiveEnd - kWritingEnd;
    for (bool ended = false; !ended;)
    {
        // The wait is limited to 50 ms so that progress, cancelling and Yield get their turn while
        // the compression goes on.
        ended = pipe.WaitForEnd(std::chrono::milliseconds(50));
        // The stored share is scaled to the 80 between 900 and 980, so half stored gives 940. The
        // last round reports 980 whatever the share.
        const int value = ended ? kArchiveEnd : kWritingEnd + static_cast<int>(span * (pipe.GetStored() / total));
        if (!_progress.SetProgress(value, kArchiveEnd, _("Creating archive...")))
            throw WriteError{"Save cancelled by user"};
        _progress.GetSink().Yield();
    }
    // A stream that failed leaves the archive failed too.
    return true;
}

bool DrlxPackageWriter::prv_WritePositions(rapidjson::Writer<ZipEntryPipe>& writer, int start, int first, int last)
{
    // Each performer's positions are built in the same memory, used again.
    std::vector<char> room(kPositionsRoom);
    // The pool starts in the lent memory and takes more from the heap if one performer needs it.
    // `room` is declared first so that it outlives the pool.
    rapidjson::MemoryPoolAllocator<> scratch(room.data(), room.size());
    const auto& performers = PerformerListSingleton::GetPerformers();
    const std::size_t total = performers.size();
    long long lastUpdate = srd::SteadyMs();
    writer.StartArray();
    // Without performers the loop is skipped: the array is empty and the division by `total` is
    // not reached.
    for (std::size_t k = 0; k < total; ++k)
    {
        {
            rapidjson::Value position(rapidjson::kObjectType);
            performers[k]->EmitPositionDataJsonRapid(position, scratch, first, last);
            prv_WriteValue(position, writer);
        }
        // Runs after `position` has ended, as its members lie in the pool. Clearing each time ties
        // the memory used to the largest performer, not to the sum of them.
        scratch.Clear();
        // A short list may end without one report from here, which is why prv_WriteEntry asks
        // about a cancel again afterwards.
        if (srd::SteadyMs() - lastUpdate < 50)
            continue;
        // With start 780 and 200 performers, the fiftieth gives 780 + 120 * 50 / 200 = 810.
        // Multiplying before dividing keeps the integer division from cutting the share to zero.
        const int value = start + static_cast<int>(static_cast<long long>(kWritingEnd - start) * (k + 1) / total);
        if (!_progress.SetProgress(value, kWritingEnd, _("Writing drill to file...")))
            return false;
        _progress.GetSink().Yield();
        lastUpdate = srd::SteadyMs();
    }
    writer.EndArray();
    return true;
}

void DrlxPackageWriter::prv_WriteValue(const rapidjson::Value& value, rapidjson::Writer<ZipEntryPipe>& writer)
{
    // Accept stops at the first number the writer refuses, NaN or infinity. Part of the value may
    // be written by then, so it cannot be skipped and the whole package is given up.
    if (!value.Accept(writer))
        throw WriteError{"The production holds a value that JSON cannot express"};
}
