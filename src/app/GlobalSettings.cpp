/*
 * Holds the program's settings as one object made on first use and moves them between memory and
 * the settings file. GetInstance sets every default first and then loads the file over them, so
 * whatever a missing, older or damaged file does not supply keeps its default. The load follows
 * the order of the save exactly, with version tests for what older archives lack. A save writes
 * the text to an AtomicFile and leaves the commit to _commit, which prv_FinishSave waits for. The
 * paper set-up lives in plain fields until a wxPrintData is asked for, and in that object from
 * then on.
 */
#include "app/GlobalSettings.h"

#include <algorithm>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <rapidjson/document.h>

#include <boost/archive/archive_exception.hpp>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#include <fstream>
#include <new>
#include <sstream>

#include "app/ContentFolders.h"
#include "app/Misc.h"
#include "app/SettingsViews.h"
#include "app/UserPrompts.h"
#include "core/Archives.h"
#include "core/AtomicFile.h"
#include "core/BackgroundCommit.h"
#include "core/SingletonRegistry.h"
#include "core/wxStringBoostSerialization.h"
#include "core/SeamSlot.h"

namespace
{
// The colour is stored as the toolkit writes it: a name, "#RRGGBB", or
// "rgb(r, g, b)" / "rgba(r, g, b, a)". The toolkit asserts on an rgb form
// whose numbers are out of range or cut short, so that form is checked here
// before the toolkit sees it.
bool IsSoundColourText(const std::string& text)
{
    // Names and "#RRGGBB" pass here unchecked; load still tests what the toolkit makes of them.
    if (text.compare(0, 3, "rgb") != 0)
        return true;
    const bool withAlpha = text.compare(0, 5, "rgba(") == 0;
    // The colours start at -1 and the end at 0, so a number or a closing bracket that was not read
    // fails the test below.
    int red = -1, green = -1, blue = -1, end = 0;
    double alpha = 1.0;
    // The final %n stores how many characters were used and is not counted in the result. "rgb(1,
    // 2, 3)" gives 3 numbers and an end of 12, the length of the text; without the closing bracket
    // the end stays 0, and with anything after it the end falls short of the length.
    const int read = withAlpha ? std::sscanf(text.c_str(), "rgba( %d , %d , %d , %lf )%n", &red, &green, &blue, &alpha, &end)
                               : std::sscanf(text.c_str(), "rgb( %d , %d , %d )%n", &red, &green, &blue, &end);
    const auto isByte = [](int value) { return value >= 0 && value <= 255; };
    return read == (withAlpha ? 4 : 3) && end == static_cast<int>(text.size()) && isByte(red) && isByte(green) &&
           isByte(blue) && alpha >= 0.0 && alpha <= 1.0;
}

// One direction label: its JSON key, its default (translated when set) and
// the fallback a production's JSON gives it when the member is missing.
struct DirectionLabel
{
    // EmitGridNamesJsonRapid refers to this text without copying it, so it has to be a literal
    // that lasts for the whole run.
    const char* key;
    // Only marked for the translation catalogue here; SetDirectionLabels looks the translation up.
    const char* defaultText;
    const char* fallback;
};

// A row's position is the label's index in _directionLabels and in the archive lists below, so
// moving a row or putting one in between changes which label a stored text belongs to. The short
// forms follow in the order of the long ones: "Front Sideline" is row 0 and its short form "FS"
// row 12.
const DirectionLabel kDirectionLabels[GlobalSettings::kDirectionLabelCount] = {
    {"sidelineFront", wxTRANSLATE("Front Sideline"), "Sideline Front"},
    {"sidelineBack", wxTRANSLATE("Back Sideline"), "Sideline Back"},
    {"stageRight", wxTRANSLATE("Stage Right"), "Stage Right"},
    {"stageLeft", wxTRANSLATE("Stage Left"), "Stage Left"},
    {"stageFront", wxTRANSLATE("Stage Front"), "Stage Front"},
    {"stageBack", wxTRANSLATE("Stage Back"), "Stage Back"},
    {"inside", wxTRANSLATE("Inside"), "Inside"},
    {"outside", wxTRANSLATE("Outside"), "Outside"},
    {"inFront", wxTRANSLATE("In Front"), "In Front"},
    {"behind", wxTRANSLATE("Behind"), "Behind"},
    {"backHash", wxTRANSLATE("Back Hash"), "Back Hash"},
    {"frontHash", wxTRANSLATE("Front Hash"), "Front Hash"},
    {"shortSidelineFront", wxTRANSLATE("FS"), "S.Front"},
    {"shortSidelineBack", wxTRANSLATE("BS"), "S.Back"},
    {"shortStageRight", wxTRANSLATE("St.R"), "S.Right"},
    {"shortStageLeft", wxTRANSLATE("St.L"), "S.Left"},
    {"shortStageFront", wxTRANSLATE("St.F"), "S.Front"},
    {"shortStageBack", wxTRANSLATE("St.B"), "S.Back"},
    {"shortInside", wxTRANSLATE("In"), "Inside"},
    {"shortOutside", wxTRANSLATE("Out"), "Outside"},
    {"shortInFront", wxTRANSLATE("F"), "I.Front"},
    {"shortBehind", wxTRANSLATE("B"), "Behind"},
    {"shortBackHash", wxTRANSLATE("BH"), "B.Hash"},
    {"shortFrontHash", wxTRANSLATE("FH"), "F.Hash"},
};

// Archive order of the labels stored from class version 7 on, before the
// short-names flag; the fourteenth (label 15) went into label 13 in
// versions 7 and 8.
const int kFirstStoredLabels[] = {0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 18, 19, 20, 21, 22, 23};
// The labels added in class version 9.
const int kLaterStoredLabels[] = {4, 5, 16, 17};

// Bounds of the print set-up read from a file (millimetres).
const int kMaxPaperSide = 10000;

const char* const kSettingsFileName = "Stridera.cfg";
} // namespace

GlobalSettings* GlobalSettings::_instance = nullptr;

GlobalSettings* GlobalSettings::GetInstance()
{
    if (!_instance)
    {
        // The pointer is set before the file is read, so a call of GetInstance made during the
        // reading, for example while the user is told of damage, gets this object and does not
        // start a second one.
        _instance = new GlobalSettings;
        SingletonRegistry::Register("GlobalSettings", &GlobalSettings::DeleteInstance, &GlobalSettings::DeleteInstance);
        _instance->prv_ReadSettingsFile();
    }
    return _instance;
}

void GlobalSettings::DeleteInstance()
{
    delete _instance;
    _instance = nullptr;
}

GlobalSettings::GlobalSettings()
{
    // The constructor does not read the settings file; WriteFreshFile relies on this to get an
    // object with defaults alone.
    prv_SetDefaults();
}

GlobalSettings::~GlobalSettings() = default;

void GlobalSettings::prv_SetDefaults()
{
    for (CameraView& view : _cameraViews)
        view = CameraView();
    _autoScroll = true;
    _autoOpenLatest = false;
    _animationEnabled = true;
    _flagTexturesEnabled = true;
    _performerTexturesEnabled = true;
    _propTexturesEnabled = true;
    _colorAllPerformers = false;
    _colorAllColour = wxColour(0, 0, 0, 255);
    _mergeSubsetHalts = false;
    _archivedFlag = true;
    _allTextBlack = false;
    _dotSheetFontSize = 12;
    _dotSheetFormat = 1;
    _dotSheetPerformers = 0;
    _showCountsOut = true;
    _showRealNames = true;
    _showStepSize = true;
    _colloquialStepSize = false;
    _expressiveStepSize = false;
    _showRehearsalMark = true;
    _showMeasures = false;
    // Asking for the drills folder makes the content folder when it is missing, so even the
    // construction of this object can touch the disk.
    _lastDirectory = srd::misc::GetSrdDrillsDir(true);
    _sceneryType = 2;
    _lastVersion.clear();
    for (DisplaySettings& display : _displaySettings)
        display = DisplaySettings();
    _administrationSettings = std::make_unique<AdministrationSettings>();
    _shortGridNames = false;
    _dotfolioFormat = false;
    _adjustLabelsOnForms = true;
    _labelColour = VECTOR4(0.2f, 0.2f, 0.2f, 1.0f);
    _serviceUrl.clear();
    _logServerHost.clear();
    _logServerUser.clear();
    _logServerPassword.clear();
    _operativePassphraseHash.clear();
    _logServerFolder = "StrideraLogs";
    _logNotifyUrl.clear();

    SetDirectionLabels();
    // This has to follow the loop that resets the display sets, which would put the style back to
    // 42.
    _displaySettings[1].SetPerformerStyle(40);
    // Sets the plain paper fields; no wxPrintData is made for it.
    SetDefaultPrintData();
}

wxString GlobalSettings::GetSettingsPath()
{
    return srd::misc::GetUserDataDir(true) + kSettingsFileName;
}

bool GlobalSettings::WriteFreshFile(const wxString& path, const wxString& version)
{
    // A separate object, so the settings of the running program are neither read nor changed.
    GlobalSettings fresh;
    // Empty, the last folder is the drills folder of the home that reads it.
    fresh._lastDirectory.clear();
    fresh._lastVersion = version;
    std::ostringstream text;
    if (!fresh.Write(text))
        return false;
    const wxString folder = wxFileName(path).GetPath();
    if (!wxDirExists(folder) && !wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
        return false;
    // Committed at once and in this thread, so the result covers the rename too.
    std::unique_ptr<AtomicFile> file = prv_WriteOwnerOnly(path, text.str());
    return file && file->Commit();
}

void GlobalSettings::prv_ReadSettingsFile()
{
    const wxString path = GetSettingsPath();
    std::ifstream in(path.utf8_string(), std::ios::binary);
    // No file, as on a first start, is no error: the defaults stand and the user is told nothing.
    if (!in.good())
        return;
    wxString why;
    if (Read(in, &why))
        return;
    in.close();
    // The copy is made before the message, which names it only when it exists.
    const wxString kept = prv_KeepDamagedCopy(path);
    SeamSlot<UserPrompts>::Get().Tell(
        wxString::Format(_("The settings file \"%s\" is damaged (%s). The settings read before the damage are "
                           "kept; the others have their defaults. The file is written anew when the settings are "
                           "next saved."),
                         path, why) +
            (kept.empty() ? wxString() : " " + wxString::Format(_("The damaged file is kept as \"%s\"."), kept)),
        "Stridera");
}

wxString GlobalSettings::prv_KeepDamagedCopy(const wxString& path)
{
    // The next save writes the file anew; what the user had in it stays
    // beside it (a newer program's settings, a file half restored), as
    // private as the file.
    const wxString kept = path + ".damaged";
    const std::string name(kept.utf8_str());
    // The mask below works only on a file newly made, so a copy left from an earlier damage is
    // restricted here first. ENOENT just means that there is none yet.
    if (::chmod(name.c_str(), S_IRUSR | S_IWUSR) != 0 && errno != ENOENT)
        wxLogWarning("GlobalSettings: the access to %s could not be restricted", kept);
    // The mask holds for the whole process, so it is put back straight after the copy, whether
    // that succeeded or not.
    const mode_t mask = ::umask(S_IRWXG | S_IRWXO);
    const bool copied = srd::misc::CopyFileContents(path, kept);
    ::umask(mask);
    if (copied)
        return kept;
    wxLogError("GlobalSettings: the damaged settings file %s could not be kept as %s", path, kept);
    return wxString();
}

bool GlobalSettings::Read(std::istream& in, wxString* why)
{
    // The archive reads field by field into this object: what was read before
    // a failure stays, the rest keeps its default.
    wxString reason;
    // The handlers run from the special to the general: both archive_exception and bad_alloc
    // derive from std::exception and would never be reached after it.
    try
    {
        srd::archive::InputArchive archive(in);
        archive >> *this;
        return true;
    }
    catch (const boost::archive::archive_exception& e)
    {
        wxLogError("Cannot load GlobalSettings Config file caught boost::archive::archive_exception. error=%s",
                   e.what());
        reason = e.what();
    }
    catch (const std::bad_alloc&)
    {
        wxLogError("Error loading Stridera.cfg configuariton file. It will be regenerated but your personal "
                   "settings have been reset.");
        reason = _("out of memory");
    }
    catch (const std::exception& e)
    {
        wxLogError("Cannot load GlobalSettings Config file. Cought std::exception. error=%s", e.what());
        reason = e.what();
    }
    // The reason is handed out only on failure; after a good read the caller's text is untouched.
    if (why)
        *why = reason;
    return false;
}

bool GlobalSettings::Write(std::ostream& out) const
{
    {
        // The archive may still write to the stream while it is destroyed, so its scope ends
        // before the flush and the test of the stream.
        srd::archive::OutputArchive archive(out);
        archive << *this;
    }
    out.flush();
    return out.good();
}

void GlobalSettings::Save()
{
    // With no work to do in between, this starts the save and waits for its end, so the file is
    // settled on return.
    SaveWhile([] {});
}

void GlobalSettings::SaveWhile(const std::function<void()>& work)
{
    // The text is taken from the settings before the work runs, so a setting the work changes is
    // not in this file and needs a save of its own.
    prv_StartSave();
    try
    {
        work();
    }
    catch (...)
    {
        // The save is brought to its end even when the work throws; the exception then goes on to
        // the caller unchanged.
        prv_FinishSave();
        throw;
    }
    prv_FinishSave();
}

void GlobalSettings::prv_StartSave()
{
    // A save started before (by the work of a SaveWhile) is put in place
    // first, so that this one's file is the last.
    prv_FinishSave();
    try
    {
        // The whole text is built in memory first, so a failure while serializing leaves the file
        // on the disk as it was.
        std::ostringstream text;
        if (!Write(text))
            throw std::runtime_error("the settings could not be written");
        const wxString folder = srd::misc::GetUserDataDir();
        if (!wxDirExists(folder))
            wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::unique_ptr<AtomicFile> file = prv_WriteOwnerOnly(GetSettingsPath(), text.str());
        if (!file)
            throw std::runtime_error(("cannot write " + GetSettingsPath()).utf8_string());
        // From here on the BackgroundCommit owns the file. Each exception up to this point is
        // logged below and leaves _commit empty, so prv_FinishSave then has nothing to wait for.
        _commit = std::make_unique<BackgroundCommit>(std::move(file));
    }
    catch (const boost::archive::archive_exception& e)
    {
        wxLogError("GlobalSettings::Save: Exception caught while saving: errorcode=%li, errorDesc=%s",
                   static_cast<long>(e.code), e.what());
    }
    catch (const std::exception& e)
    {
        wxLogError("GlobalSettings::Save: Exception caught while saving: errorDesc=%s", e.what());
    }
    catch (...)
    {
        wxLogError("GlobalSettings::Save: An unknown error was caught while saving");
    }
}

void GlobalSettings::prv_FinishSave()
{
    // Empty when no save was started or when the start failed, which was logged there.
    if (!_commit)
        return;
    const bool committed = _commit->Wait();
    _commit.reset();
    if (!committed)
        wxLogError("GlobalSettings::Save: Exception caught while saving: errorDesc=cannot write %s", GetSettingsPath());
}

// Returns the file written but not committed, so the target keeps its old content until the caller
// commits; null when the file could not be opened or written.
std::unique_ptr<AtomicFile> GlobalSettings::prv_WriteOwnerOnly(const wxString& path, const std::string& text)
{
    // The file holds the log server's password: only its owner may read it.
    // The atomic file gives the new file the mode of the one it replaces,
    // or, when there is none, the mode the file mask allows as it is made.
    const std::string name(path.utf8_str());
    if (::chmod(name.c_str(), S_IRUSR | S_IWUSR) != 0 && errno != ENOENT)
        wxLogWarning("GlobalSettings::Save: the access to %s could not be restricted", path);
    const mode_t mask = ::umask(S_IRWXG | S_IRWXO);
    auto file = std::make_unique<AtomicFile>(path);
    ::umask(mask);
    if (!file->IsOpened() || !file->Write(text.data(), text.size()))
    {
        wxLogError("srd::misc::WriteFileAtomically: writing %s failed.", path);
        return nullptr;
    }
    return file;
}

const wxString& GlobalSettings::GetDirectionLabel(int index, bool shortForm) const
{
    // The index is clamped before the short forms' offset is added, so a wrong index stays within
    // the half asked for: -1 gives label 0, or label kShortLabel for the short form.
    const int at = std::clamp(index, 0, kShortLabel - 1) + (shortForm ? kShortLabel : 0);
    return _directionLabels[at];
}

void GlobalSettings::SetDirectionLabels()
{
    // The labels become plain texts in the language of this moment and do not follow a later
    // change of language until this is called again.
    for (int index = 0; index < kDirectionLabelCount; ++index)
        _directionLabels[index] = wxGetTranslation(kDirectionLabels[index].defaultText);
}

void GlobalSettings::EmitGridNamesJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    value.SetObject();
    for (int index = 0; index < kDirectionLabelCount; ++index)
    {
        const wxScopedCharBuffer text = _directionLabels[index].utf8_str();
        // Given the allocator, the value copies the text, which is needed because the buffer is
        // gone at the end of this turn.
        rapidjson::Value label(text.data(), static_cast<rapidjson::SizeType>(text.length()), allocator);
        value.AddMember(rapidjson::StringRef(kDirectionLabels[index].key), label, allocator);
    }
}

void GlobalSettings::ImportGridNamesJsonRapid(const rapidjson::Value& object)
{
    for (int index = 0; index < kDirectionLabelCount; ++index)
    {
        const DirectionLabel& label = kDirectionLabels[index];
        // The fallback goes in first, so a value that is no object, a missing member and a member
        // that is not a string all end the same way. From an object that holds only "inside",
        // label 6 takes its text and label 0 becomes "Sideline Front", whatever it was before.
        _directionLabels[index] = label.fallback;
        if (!object.IsObject())
            continue;
        const auto member = object.FindMember(label.key);
        if (member != object.MemberEnd() && member->value.IsString())
            _directionLabels[index] =
                wxString::FromUTF8(member->value.GetString(), member->value.GetStringLength());
    }
}

void GlobalSettings::SetDefaultPrintData()
{
    // Letter paper is 8.5 by 11 inches, or 216 by 279 millimetres when rounded. The size is given
    // upright; the orientation is kept apart from it.
    prv_SetPaper(wxLANDSCAPE, wxPAPER_LETTER, wxSize(216, 279));
}

void GlobalSettings::prv_SetPaper(wxPrintOrientation orientation, wxPaperSize paperId, const wxSize& size)
{
    _printOrientation = orientation;
    _paperId = paperId;
    _paperSize = size;
    // Without a wxPrintData the plain fields are enough: GetPrintData copies them over when it
    // makes one.
    if (!_printData)
        return;
    _printData->SetOrientation(orientation);
    _printData->SetPaperId(paperId);
    _printData->SetPaperSize(size);
}

wxPrintData& GlobalSettings::GetPrintData()
{
    if (!_printData)
    {
        _printData = std::make_unique<wxPrintData>();
        // Called with its own fields, now that _printData exists, to carry the values kept so far
        // into the new object.
        prv_SetPaper(_printOrientation, _paperId, _paperSize);
    }
    return *_printData;
}

void GlobalSettings::SetSceneryType(int type)
{
    // Another number is ignored and the earlier type stays, which load uses for values read from a
    // file.
    if (type == 1 || type == 2)
        _sceneryType = type;
}

wxString GlobalSettings::GetLastDirectory() const
{
    // An empty folder, as WriteFreshFile stores it, is resolved at each call and not written back
    // to the field.
    return _lastDirectory.empty() ? srd::misc::GetSrdDrillsDir(true) : _lastDirectory;
}

void GlobalSettings::SetLastDirectory(const wxString& path)
{
    // The last part of the path is taken for a file name: "/home/a/Drills/show.x" gives
    // "/home/a/Drills". A folder therefore has to come with its trailing separator, or its own
    // name is cut off. A bare file name leaves nothing, and the drills folder is used.
    const wxString folder = wxFileName(path).GetPath(wxPATH_GET_VOLUME);
    _lastDirectory = folder.empty() ? srd::misc::GetSrdDrillsDir(true) : folder;
}

wxPrintData GlobalSettings::GetPortraitPrintData()
{
    // A copy is turned upright, so the stored orientation stays as it is.
    wxPrintData portrait(GetPrintData());
    portrait.SetOrientation(wxPORTRAIT);
    return portrait;
}

void GlobalSettings::SetPrintData(const wxPrintData& printData, bool keepOrientation)
{
    wxPrintData& stored = GetPrintData();
    // Read before the assignment below overwrites it.
    const wxPrintOrientation orientation = stored.GetOrientation();
    stored = printData;
    if (keepOrientation)
        stored.SetOrientation(orientation);
}

CameraView GlobalSettings::GetCameraView(int index) const
{
    // An index out of range gives a default view here, while SetCameraView refuses it with false
    // and changes nothing.
    if (index < 0 || index >= kCameraViewCount)
        return CameraView();
    return _cameraViews[index];
}

bool GlobalSettings::SetCameraView(const CameraView& view, int index)
{
    if (index < 0 || index >= kCameraViewCount)
        return false;
    _cameraViews[index] = view;
    return true;
}

DisplaySettings* GlobalSettings::GetDisplaySettings(int index)
{
    // Index 1 gives the second set and any other number the first; the third is handed out by
    // GetCurrentDisplaySettings.
    return &_displaySettings[index == 1 ? 1 : 0];
}

DisplaySettings* GlobalSettings::GetCurrentDisplaySettings()
{
    const SettingsViews& views = SeamSlot<SettingsViews>::Get();
    int mode = views.GetViewMode();
    // In view mode 99 the camera mode decides instead: 99 with a camera mode of 701 gives the
    // second set, just as view mode 701 does.
    if (mode == 99)
        mode = views.GetCameraMode();
    if (mode == 701)
        return &_displaySettings[1];
    if (mode == 700)
        return &_displaySettings[2];
    return &_displaySettings[0];
}

template <class Archive>
void GlobalSettings::save(Archive& ar, const unsigned int) const
{
    const std::string colour = _colorAllColour.GetAsString(wxC2S_NAME | wxC2S_CSS_SYNTAX).utf8_string();
    // Once a wxPrintData exists, SetPrintData and holders of the reference change that object
    // alone, so its values go before the plain fields.
    const int orientation = _printData ? _printData->GetOrientation() : _printOrientation;
    const int paperId = _printData ? _printData->GetPaperId() : _paperId;
    const wxSize paperSize = _printData ? _printData->GetPaperSize() : _paperSize;
    const int paperWidth = paperSize.GetWidth();
    const int paperHeight = paperSize.GetHeight();

    // The order of these lines is the file format and has to match load step by step. A new field
    // goes at the end, with a higher class version and a test for it in load.
    ar << _cameraViews;
    ar << _animationEnabled << _performerTexturesEnabled << _flagTexturesEnabled << _propTexturesEnabled;
    ar << _displaySettings;
    ar << _colorAllPerformers << colour;
    ar << _sceneryType;
    ar << _lastVersion;
    ar << *_administrationSettings;
    for (int index : kFirstStoredLabels)
        ar << _directionLabels[index];
    ar << _shortGridNames;
    for (int index : kLaterStoredLabels)
        ar << _directionLabels[index];
    ar << _labelColour;
    ar << _archivedFlag;
    ar << _dotfolioFormat;
    ar << orientation << paperId << paperWidth << paperHeight;
    ar << _allTextBlack << _showRealNames;
    ar << _showStepSize << _showRehearsalMark << _adjustLabelsOnForms;
    ar << _colloquialStepSize;
    ar << _autoScroll;
    ar << _dotSheetFormat << _mergeSubsetHalts << _dotSheetPerformers << _expressiveStepSize;
    ar << _autoOpenLatest << _showCountsOut << _lastDirectory;
    ar << _showMeasures;
    ar << _dotSheetFontSize;
    ar << _serviceUrl << _logServerHost << _logServerUser << _logServerPassword << _logServerFolder << _logNotifyUrl;
    ar << _operativePassphraseHash;
}

template <class Archive>
void GlobalSettings::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<GlobalSettings>(version, "GlobalSettings");
    ar >> _cameraViews;
    if (version >= 1)
    {
        ar >> _animationEnabled;
        // Archives of versions 1 and 2 hold one more flag at this place. It is read and dropped so
        // that the fields after it are not shifted.
        if (version < 3)
        {
            bool discarded = false;
            ar >> discarded;
        }
        ar >> _performerTexturesEnabled >> _flagTexturesEnabled >> _propTexturesEnabled;
        ar >> _displaySettings;
    }
    if (version >= 2)
    {
        std::string colour;
        ar >> _colorAllPerformers >> colour;
        wxColour parsed;
        // The text is tested before the toolkit parses it, and the setting is changed only after
        // both steps succeed.
        if (!IsSoundColourText(colour) || !parsed.Set(srd::archive::BytesToText(colour)))
            throw srd::archive::Error("GlobalSettings: unreadable colour");
        _colorAllColour = parsed;
    }
    if (version >= 4)
    {
        int sceneryType = 0;
        ar >> sceneryType;
        // The setter filters the number, so a type other than 1 or 2 in the file leaves the one
        // set before.
        SetSceneryType(sceneryType);
    }
    if (version >= 5)
        ar >> _lastVersion;
    if (version >= 6)
        ar >> *_administrationSettings;
    if (version >= 7)
    {
        for (int index : kFirstStoredLabels)
        {
            // In an archive of version 7 or 8, label 13 is read twice and the second text stays,
            // while label 15 keeps its default.
            const int target = (index == 15 && version <= 8) ? 13 : index;
            ar >> _directionLabels[target];
        }
        ar >> _shortGridNames;
    }
    if (version >= 9)
    {
        // Archives of versions 7 and 8 lack these four labels, which then keep the translated
        // defaults.
        for (int index : kLaterStoredLabels)
            ar >> _directionLabels[index];
    }
    if (version >= 8)
        ar >> _labelColour;
    if (version >= 10)
        ar >> _archivedFlag;
    if (version >= 11)
        ar >> _dotfolioFormat;
    if (version >= 12)
    {
        int orientation = 0, paperId = 0, paperWidth = 0, paperHeight = 0;
        ar >> orientation >> paperId >> paperWidth >> paperHeight;
        // Tested before the casts below, so that only numbers within the range of the toolkit's
        // paper kinds become enum values. A side of 10000 is still accepted, one of 10001 is not.
        if ((orientation != wxPORTRAIT && orientation != wxLANDSCAPE) || paperId < wxPAPER_NONE ||
            paperId > wxPAPER_A6_ROTATED || paperWidth < 0 || paperWidth > kMaxPaperSide || paperHeight < 0 ||
            paperHeight > kMaxPaperSide)
            throw srd::archive::Error("GlobalSettings: print set-up out of range");
        // Set through the common method, so that a wxPrintData already made gets the values too.
        prv_SetPaper(static_cast<wxPrintOrientation>(orientation), static_cast<wxPaperSize>(paperId),
                     wxSize(paperWidth, paperHeight));
    }
    if (version >= 13)
        ar >> _allTextBlack >> _showRealNames;
    if (version >= 14)
        ar >> _showStepSize >> _showRehearsalMark >> _adjustLabelsOnForms;
    if (version >= 15)
        ar >> _colloquialStepSize;
    if (version >= 16)
        ar >> _autoScroll;
    // There is no test for version 17: an archive of that version is read here like one of version
    // 16.
    if (version >= 18)
        ar >> _dotSheetFormat >> _mergeSubsetHalts >> _dotSheetPerformers >> _expressiveStepSize;
    if (version >= 19)
        ar >> _autoOpenLatest >> _showCountsOut >> _lastDirectory;
    if (version >= 20)
        ar >> _showMeasures;
    if (version >= 21)
        ar >> _dotSheetFontSize;
    if (version >= 22)
        ar >> _serviceUrl >> _logServerHost >> _logServerUser >> _logServerPassword >> _logServerFolder >> _logNotifyUrl;
    // The last field: an archive older than version 23 ends before it, and the hash keeps the
    // empty default.
    if (version >= 23)
        ar >> _operativePassphraseHash;
}

// As the template bodies stand only in this source file, the two archive types in use are
// instantiated here.
template void GlobalSettings::save(srd::archive::OutputArchive&, const unsigned int) const;
template void GlobalSettings::load(srd::archive::InputArchive&, const unsigned int);
