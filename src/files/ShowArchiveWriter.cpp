/*
 * Gathers a show's drill, canvas, equipment, uniforms and music into one zip streamed into an
 * AtomicFileOutputStream. The adding methods share a set of entry names, which settles duplicates,
 * and a failure flag that stays set and makes Commit refuse. Several of them also redirect paths
 * in the live document and push an undo step for it, so the drill and the show have to be
 * serialized after the paths they contain were redirected. The caller ends with Commit to keep the
 * archive and RestorePaths to undo the document changes; the destructor discards an uncommitted
 * archive but puts no paths back.
 */
#include "files/ShowArchiveWriter.h"

#include "app/AtomicFileOutputStream.h"
#include "app/Misc.h"
#include "core/ArchiveFile.h"
#include "core/Archives.h"
#include "core/PictureDecoder.h"
#include "equipment/AddUniqueFileToZip.h"
#include "equipment/DrumSet.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/Flag.h"
#include "equipment/FlagSingleton.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "equipment/PropTextureExport.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "files/DrillFile.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "platform/SoundFileDecoder.h"
#include "timeline/DrillMediaCtrl.h"
#include "timeline/TimelineModel.h"
#include "view/CanvasArchive.h"
#include "view/Gui.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <sstream>

namespace
{
// Music read only to tell whether it is music is read at the rate most
// music is written at, so that it is not converted.
constexpr unsigned kMusicCheckRate = 44100;

wxString EntryName(const wxString& folder, const wxString& file)
{
    // The source folder is dropped: "/a/field.png" and "/b/field.png" both give
    // "Canvases/field.png", and the set of names then decides which one is stored.
    return folder + "/" + wxFileName(file).GetFullName();
}

// The music is resolved against the drill's own folder, "Drills", on the
// machine that imports the archive. The canvas and its picture are named by
// their entries and found by name in the canvases folder there.
wxString FromDrills(const wxString& entryName)
{
    // "Music/song.ogg" becomes "../Music/song.ogg", which climbs out of "Drills" and down into
    // "Music".
    return "../" + entryName;
}

// Whether the file reads as music: the music loaded was read so when it was
// loaded; another file is read now.
bool IsMusic(const wxString& path)
{
    // Asking the loaded player first spares a decode of the same file.
    if (DrillMediaCtrl::HasInstance() && DrillMediaCtrl::GetInstance()->Holds(path))
        return true;
    return SoundFileDecoder::DecodeFile(path.utf8_string(), kMusicCheckRate).ok;
}

template <class T>
std::string ArchiveBytes(const T& object)
{
    std::ostringstream out;
    {
        // The inner scope destroys the archive before the string is taken, so whatever it still
        // writes on destruction is included.
        srd::archive::OutputArchive archive(out);
        archive << object;
    }
    return out.str();
}
} // namespace

ShowArchiveWriter::ShowArchiveWriter(const wxString& archivePath) : _path(archivePath)
{
    const wxFileName target(archivePath);
    // A bare file name has an empty folder part and needs no folder. A failed Mkdir is not checked
    // here; it shows as a stream that is not OK below.
    if (!target.GetPath().empty() && !wxFileName::DirExists(target.GetPath()))
        wxFileName::Mkdir(target.GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    _file = std::make_unique<AtomicFileOutputStream>(archivePath);
    if (!_file->IsOk())
    {
        wxLogError("ShowArchiveWriter: cannot create '%s'.", archivePath);
        _failed = true;
        // _zip stays null from here on; the adding methods and Commit test for that.
        return;
    }
    // The zip writes into *_file by reference, so _file has to outlive it. Level -1 is the default
    // compression, and entry names are encoded as UTF-8.
    _zip = std::make_unique<wxZipOutputStream>(*_file, -1, wxConvUTF8);
}

ShowArchiveWriter::~ShowArchiveWriter()
{
    if (_committed)
        return;
    // The zip goes first: its destructor can still write closing records into the file stream,
    // which must exist until then.
    _zip.reset();
    if (_file)
        _file->Discard();
}

wxString ShowArchiveWriter::ArchivePathFor(const wxString& chosen)
{
    // The comparison is case-sensitive: "show.Stridera" stays as it is, while "show.stridera"
    // becomes "show.stridera.Stridera".
    return wxFileName(chosen).GetExt() == "Stridera" ? chosen : chosen + ".Stridera";
}

bool ShowArchiveWriter::IsOk() const
{
    return !_failed && _zip && _zip->IsOk() && !_file->HasFailed();
}

bool ShowArchiveWriter::AddBytes(const std::string& bytes, const wxString& entryName)
{
    // The insert both tests and claims the name. A duplicate returns false without setting
    // _failed, so the archive can still be committed.
    if (!_zip || !_names.insert(entryName).second)
        return false;
    // A short write is caught by comparing the count written with the size. The name stays claimed
    // after a failure, which no longer matters because _failed blocks the commit.
    if (!_zip->PutNextEntry(entryName) || _zip->Write(bytes.data(), bytes.size()).LastWrite() != bytes.size())
    {
        _failed = true;
        return false;
    }
    return true;
}

bool ShowArchiveWriter::AddFile(const wxString& file, const wxString& entryName)
{
    if (!_zip)
        return false;
    const ZipFileAdded added = AddFileToZipOnce(*_zip, file, entryName, _names);
    // A name already taken is not a failure: the caller gets false, but Commit is still possible.
    if (added == ZipFileAdded::kFailed)
        _failed = true;
    return added == ZipFileAdded::kAdded;
}

void ShowArchiveWriter::prv_Remember(std::function<void()> restore)
{
    _restore.push_back(std::move(restore));
}

void ShowArchiveWriter::AddCanvas(const wxString& texturePath, bool rewriteFieldPath)
{
    Gui* gui = GetGui();
    const wxString oldTexture = gui->GetTexturePath();
    const wxString oldField = gui->GetCanvasPath();
    // Both paths are captured before the first change below, and one step puts both back.
    prv_Remember([gui, oldTexture, oldField] {
        gui->SetTexturePath(oldTexture);
        gui->SetCanvasPath(oldField);
    });
    std::string picture;
    if (!texturePath.empty() && wxFileName::FileExists(texturePath) && PictureDecoder::ReadPicture(texturePath, picture))
    {
        // The first picture of a name wins; a write that fails fails the archive.
        const wxString entry = EntryName("Canvases", texturePath);
        if (!AddBytes(picture, entry))
            wxLogError("ShowArchiveWriter: Adding canvas image failed. image=%s", texturePath);
        gui->SetTexturePath(entry);
    }
    else
    {
        if (!texturePath.empty() && wxFileName::FileExists(texturePath))
            wxLogWarning("ShowArchiveWriter: the canvas image '%s' is not stored in the archive: it is no picture.",
                         texturePath);
        gui->SetTexturePath(wxString());
    }
    // Only a canvas file goes in as one: a drill may name any file.
    const wxString field = gui->GetCanvasPath();
    if (field != "NONE" && Gui::IsCanvasFile(field))
    {
        // The scene's canvas, now naming the texture's entry: the file on
        // the disk names the texture where it lies on this machine.
        const wxString entry = EntryName("Canvases", field);
        try
        {
            // The texture path was set above, so the serialized canvas carries the entry name;
            // keep this order. The result is ignored because a taken name is harmless and AddBytes
            // records a failed write itself.
            AddBytes(ArchiveBytes(CanvasArchive(gui->GetCanvas(), gui->GetBullPen())), entry);
        }
        catch (const std::exception& e)
        {
            wxLogError("ShowArchiveWriter: the canvas file could not be written: %s", e.what());
            _failed = true;
        }
        if (rewriteFieldPath)
            gui->SetCanvasPath(entry);
    }
    else
    {
        // This happens regardless of rewriteFieldPath, so that nothing serialized later names a
        // canvas the archive does not hold.
        gui->SetCanvasPath("NONE");
    }
}

void ShowArchiveWriter::AddProp(const Performer& performer)
{
    PropBase* base = performer.GetProp();
    if (!base || !_zip)
        return;
    // A single prop and the parts of a multi prop go into one list, so the loop below saves the
    // faces of both kinds alike.
    std::vector<Prop*> props;
    if (!base->IsMulti())
        props.push_back(static_cast<Prop*>(base));
    else
    {
        auto* multi = static_cast<PropMulti*>(base);
        for (int i = 0; i < multi->GetCount(); ++i)
            props.push_back(multi->GetProp(i));
    }
    // The faces are pointed at the archive's entries while the drill is
    // written, and put back afterwards.
    for (Prop* prop : props)
        for (int face = 0; face < Prop::kFaces; ++face)
        {
            PropTexture& texture = prop->GetFace(face);
            // The step holds a reference to the texture and a copy of its path. The prop must
            // still exist when RestorePaths runs; if it has gone, ForgetPaths has to be called
            // instead.
            prv_Remember([&texture, path = texture.GetPath()] { texture.SetPath(path); });
        }
    const bool written = base->IsMulti()
                             ? ExportPropMultiTexturesToZip(*static_cast<PropMulti*>(base), *_zip, _names, _pictures)
                             : ExportPropTexturesToZip(*static_cast<Prop*>(base), *_zip, _names, _pictures);
    if (!written)
        _failed = true;
}

void ShowArchiveWriter::AddProps()
{
    // The group is made for the caller.
    const std::unique_ptr<PerformerGroup> carriers(PerformerListSingleton::GetInstance()->GetPropPerformers());
    if (!carriers)
        return;
    for (int i = 0; i < carriers->GetCount(); ++i)
        if (const auto performer = carriers->GetPerformerAt(i))
            AddProp(*performer);
}

bool ShowArchiveWriter::prv_AddPackage(const wxFileName& package)
{
    wxString entry = srd::misc::RemoveDocDir(package.GetFullPath());
    // Zip entry names use forward slashes: "Flags\red" becomes "Flags/red".
    entry.Replace("\\", "/");
    return AddFile(package.GetFullPath(), entry);
}

void ShowArchiveWriter::AddFlag(const wxString& name)
{
    if (const Flag* flag = FlagSingleton::GetInstance()->GetFlag(name); flag && flag->IsLoaded())
        prv_AddPackage(flag->GetFileName());
}

void ShowArchiveWriter::AddFlags()
{
    FlagSingleton* flags = FlagSingleton::GetInstance();
    // The result is dropped on purpose: the call is made for its loading, so that the second loop
    // finds these flags among the profiles.
    for (const wxString& name : PerformerListSingleton::GetInstance()->GetFemaleModelFlags())
        flags->GetFlag(name);
    for (int k = 0; k < flags->GetNumFlags(); ++k)
    {
        const Flag* flag = flags->GetFlagProfileAt(k);
        if (!flag)
            wxLogWarning("ShowArchiveWriter: flagProfile(%i) doesn't exist", k);
        else if (flag->IsLoaded())
            prv_AddPackage(flag->GetFileName());
    }
}

void ShowArchiveWriter::AddDrumSet(const wxString& name)
{
    const DrumSet* drumSet = DrumSetSingleton::GetInstance()->GetDrumSet(name);
    if (!drumSet)
        wxLogWarning("ToolDEPanel::Export: drumSetProfile(%s) doesn't exist", name);
    else if (drumSet->IsLoaded())
        prv_AddPackage(drumSet->GetFileName());
}

void ShowArchiveWriter::AddDrumSets()
{
    DrumSetSingleton* drumSets = DrumSetSingleton::GetInstance();
    // As with the flags, this pass loads and the next one stores; swapping them would leave out
    // sets loaded here.
    for (const wxString& name : PerformerListSingleton::GetInstance()->GetMaleModelDrumSets())
        drumSets->GetDrumSet(name);
    for (int l = 0; l < drumSets->GetNumDrumSets(); ++l)
    {
        const DrumSet* drumSet = drumSets->GetDrumSetProfileAt(l);
        if (!drumSet)
            wxLogError("ShowArchiveWriter: drumSetProfile(%i) doesn't exist", l);
        else if (drumSet->IsLoaded())
            prv_AddPackage(drumSet->GetFileName());
    }
}

bool ShowArchiveWriter::AddUniform(const wxString& model, const Uniform& uniform)
{
    // The package takes the profile's base name: a profile "red.xml" gives "red.uniform" in the
    // uniform's folder.
    const wxFileName package(uniform.GetFolder(), wxFileName(uniform.GetProfileFileName()).GetName() + ".uniform");
    // A failed export leaves out this uniform without setting _failed, so the rest of the archive
    // can still be committed.
    if (!uniform.ExportUniform(package, model))
        return false;
    return AddFile(package.GetFullPath(), "Uniforms/" + model + "/" + package.GetFullName());
}

void ShowArchiveWriter::AddUniforms(const wxString& model)
{
    ModelGroup* group = GetGui()->GetModelGroup(model);
    if (!group)
        return;
    for (const wxString& name : PerformerListSingleton::GetInstance()->GetUniformNamesForModel(model))
        if (const Uniform* uniform = group->GetUniformByName(name))
            AddUniform(model, *uniform);
}

void ShowArchiveWriter::AddMusic(const wxString& musicPath, bool rewrite)
{
    if (musicPath.empty() || !wxFileName::FileExists(musicPath))
        return;
    if (!IsMusic(musicPath))
    {
        wxLogWarning("ShowArchiveWriter: the music '%s' is not stored in the archive: it is no music.", musicPath);
        return;
    }
    const wxString entry = EntryName("Music", musicPath);
    AddFile(musicPath, entry);
    TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    if (!rewrite || !timeline)
        return;
    const wxString oldPath = timeline->GetMusicPath();
    const std::int64_t start = timeline->GetMusicStart();
    // The timeline is looked up again when the step runs, not captured, since it may be gone by
    // then. The start goes along because SetMusic takes both values.
    prv_Remember([oldPath, start] {
        if (TimelineModel* panel = GetDrillSetList().GetTimelineModel())
            panel->SetMusic(oldPath, start);
    });
    timeline->SetMusic(FromDrills(entry), start);
}

bool ShowArchiveWriter::AddDrill(ProductionInfo& show)
{
    ProductionSegment* segment = show.GetSegment(-1);
    if (!segment || segment->GetFilename().empty())
        return false;
    const wxString fileName = segment->GetFilename();
    const wxString oldDirectory = segment->GetDirectory();
    const int index = show.GetCurrentSegment();
    // The step keeps the segment's index rather than its pointer and does nothing when no segment
    // is found there.
    prv_Remember([&show, index, oldDirectory] {
        if (ProductionSegment* kept = show.GetSegmentAt(index))
            kept->SetDirectory(oldDirectory);
    });
    // This has to come before the DrillFile is built from the show, so that the drill is written
    // with the archive's folder.
    segment->SetDirectory("Drills");
    try
    {
        const DrillFile drill(show, "Drills/" + fileName, GetGui()->GetCanvas(), GetGui()->GetBullPen());
        return AddBytes(ArchiveBytes(drill), "Drills/" + fileName);
    }
    catch (const std::exception& e)
    {
        wxLogError("ShowArchiveWriter: the drill could not be written: %s", e.what());
        _failed = true;
        return false;
    }
}

bool ShowArchiveWriter::AddShow(const ProductionInfo& show, const wxString& showFileName)
{
    try
    {
        // The bytes are complete before AddBytes runs, so an exception while serializing leaves
        // neither a claimed name nor a partial entry.
        return AddBytes(ArchiveBytes(show), "Drills/" + showFileName);
    }
    catch (const std::exception& e)
    {
        wxLogError("ShowArchiveWriter: the show file could not be written: %s", e.what());
        _failed = true;
        return false;
    }
}

void ShowArchiveWriter::PointShowAt(ProductionInfo& show, const wxString& showFileName)
{
    std::vector<wxString> named;
    for (int index = 0; index < show.GetNumSegments(); ++index)
        named.push_back(show.GetSegmentAt(index)->GetProductionPath());
    // The show's path is put back first and the productions' own paths after it, so their
    // individual values are written last. The double bound covers a show whose number of segments
    // has changed since.
    prv_Remember([&show, path = show.GetPath(), named] {
        show.SetPath(path);
        for (int index = 0; index < show.GetNumSegments() && index < static_cast<int>(named.size()); ++index)
            show.GetSegmentAt(index)->SetProductionPath(named[static_cast<size_t>(index)]);
    });
    show.SetPath("Drills/" + showFileName);
}

bool ShowArchiveWriter::Commit()
{
    if (!_zip || _failed)
        return false;
    // Close writes the zip's directory, so it must succeed before the file is committed. The zip
    // is then destroyed, which also makes a second Commit return false.
    const bool closed = _zip->Close() && _file->IsOk();
    _zip.reset();
    if (!closed || !_file->Commit())
    {
        _failed = true;
        return false;
    }
    _committed = true;
    return true;
}

void ShowArchiveWriter::RestorePaths()
{
    // Order matters when one path was changed twice: with A changed to B and then to C, the steps
    // hold A and B, and running them backwards sets B, then A. Forwards would end at B.
    for (auto it = _restore.rbegin(); it != _restore.rend(); ++it)
        (*it)();
    _restore.clear();
}
