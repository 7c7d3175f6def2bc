#pragma once
// Every user preference that outlives a run: display options of the 2D, 3D
// and printed-page views, texture and animation switches, five camera views,
// the print set-up, the dot sheet options and their 24 direction labels, the
// label colour, the last used folder, the version of the last run and the
// administration settings. Kept in "Stridera.cfg" in the user data folder,
// read when the object is created; setters never save by themselves.

#include <wx/cmndata.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <rapidjson/fwd.h>

#include <boost/serialization/split_member.hpp>

#include <algorithm>
#include <functional>
#include <iosfwd>
#include <string>
#include <memory>

#include "app/AdministrationSettings.h"
#include "app/DisplaySettings.h"
#include "core/ArchiveSupport.h"
#include "core/Vector.h"
#include "core/CameraView.h"

class AtomicFile;
class BackgroundCommit;

class GlobalSettings
{
public:
    static constexpr int kCameraViewCount = 5;
    static constexpr int kDirectionLabelCount = 24;

    // The one instance, created (and read from the settings file) on first use.
    static GlobalSettings* GetInstance();
    static void DeleteInstance();

    ~GlobalSettings();

    // The path of the settings file.
    static wxString GetSettingsPath();
    // Writes at `path` the settings a first start writes, but with `version`
    // already shown: a program started on the file opens without the
    // version's release notes. For programs that tests start in homes of
    // their own; false when the file could not be written.
    static bool WriteFreshFile(const wxString& path, const wxString& version);

    // Writes the whole object to the settings file, replacing it only once
    // the new file is complete. Failures are logged; the caller is not told.
    void Save();
    // Saves as Save does while `work` runs on this thread: the new file's
    // flush to the disk and its rename over the old one run on another
    // thread meanwhile, so that the wait for the disk does not add to the
    // work's time. Returns once both are done, the file in place. A save
    // within the work puts this one's file in place before its own.
    void SaveWhile(const std::function<void()>& work);

    // Reads the object from the archive text of a settings file. On failure
    // the error is logged, the fields read before the damage keep what was
    // read, the others keep their values, and the result is false with the
    // reason in `why` when given.
    bool Read(std::istream& in, wxString* why = nullptr);
    // Writes the archive text of the settings file; false when writing failed.
    bool Write(std::ostream& out) const;

    // The direction labels by index: long forms, then the short forms in
    // the same order (index + kShortLabel).
    enum DirectionLabelId
    {
        kLabelSidelineFront = 0,
        kLabelSidelineBack,
        kLabelStageRight,
        kLabelStageLeft,
        kLabelStageFront,
        kLabelStageBack,
        kLabelInside,
        kLabelOutside,
        kLabelInFront,
        kLabelBehind,
        kLabelBackHash,
        kLabelFrontHash,
        kShortLabel
    };
    // The label of the index; its short form when `shortForm` is set.
    const wxString& GetDirectionLabel(int index, bool shortForm) const;
    // The stored label of index 0 to 23 (long forms, then short forms),
    // for the editor that writes the typed names through it.
    wxString* GetDirectionLabelSlot(int index) { return &_directionLabels[std::clamp(index, 0, kDirectionLabelCount - 1)]; }
    // All 24 direction labels to their defaults in the current language.
    void SetDirectionLabels();
    // Makes the value an object holding the 24 labels by their JSON keys.
    void EmitGridNamesJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Sets the 24 labels from the object; a member that is missing or not a
    // string gives the label's JSON fallback.
    void ImportGridNamesJsonRapid(const rapidjson::Value& object);

    // Landscape, Letter, 216 x 279 mm.
    void SetDefaultPrintData();

    bool GetAnimationEnabled() const { return _animationEnabled; }
    void SetAnimationEnabled(bool enabled) { _animationEnabled = enabled; }
    bool GetFlagTexturesEnabled() const { return _flagTexturesEnabled; }
    void SetFlagTexturesEnabled(bool enabled) { _flagTexturesEnabled = enabled; }
    bool GetPerformerTexturesEnabled() const { return _performerTexturesEnabled; }
    void SetPerformerTexturesEnabled(bool enabled) { _performerTexturesEnabled = enabled; }
    bool GetPropTexturesEnabled() const { return _propTexturesEnabled; }
    void SetPropTexturesEnabled(bool enabled) { _propTexturesEnabled = enabled; }
    bool GetColorAllPerformers() const { return _colorAllPerformers; }
    void SetColorAllPerformers(bool colorAll) { _colorAllPerformers = colorAll; }
    wxColour GetColorAllColour() const { return _colorAllColour; }
    void SetColorAllColour(wxColour colour) { _colorAllColour = colour; }
    bool GetAutoScroll() const { return _autoScroll; }
    void SetAutoScroll(bool autoScroll) { _autoScroll = autoScroll; }
    bool GetAutoOpenLatest() const { return _autoOpenLatest; }
    void SetAutoOpenLatest(bool autoOpen) { _autoOpenLatest = autoOpen; }

    bool GetMergeSubsetHalts() const { return _mergeSubsetHalts; }
    void SetMergeSubsetHalts(bool merge) { _mergeSubsetHalts = merge; }
    bool GetAllTextBlack() const { return _allTextBlack; }
    void SetAllTextBlack(bool black) { _allTextBlack = black; }
    int GetDotSheetFontSize() const { return _dotSheetFontSize; }
    void SetDotSheetFontSize(int size) { _dotSheetFontSize = size; }
    // 0 "Single Performer", 1 "Multiple Performers", 2 "Multiple - Halves",
    // 3 "Multiple - Quarters".
    int GetDotSheetFormat() const { return _dotSheetFormat; }
    void SetDotSheetFormat(int format) { _dotSheetFormat = format; }
    // 0 "All Performers", 1 "Selected Performers".
    int GetDotSheetPerformers() const { return _dotSheetPerformers; }
    void SetDotSheetPerformers(int performers) { _dotSheetPerformers = performers; }
    bool GetShowCountsOut() const { return _showCountsOut; }
    void SetShowCountsOut(bool show) { _showCountsOut = show; }
    bool GetShowRealNames() const { return _showRealNames; }
    void SetShowRealNames(bool show) { _showRealNames = show; }
    bool GetShowStepSize() const { return _showStepSize; }
    void SetShowStepSize(bool show) { _showStepSize = show; }
    bool GetColloquialStepSize() const { return _colloquialStepSize; }
    void SetColloquialStepSize(bool colloquial) { _colloquialStepSize = colloquial; }
    bool GetExpressiveStepSize() const { return _expressiveStepSize; }
    void SetExpressiveStepSize(bool expressive) { _expressiveStepSize = expressive; }
    bool GetShowRehearsalMark() const { return _showRehearsalMark; }
    void SetShowRehearsalMark(bool show) { _showRehearsalMark = show; }
    bool GetShowMeasures() const { return _showMeasures; }
    void SetShowMeasures(bool show) { _showMeasures = show; }
    bool GetShortGridNames() const { return _shortGridNames; }
    void SetShortGridNames(bool shortNames) { _shortGridNames = shortNames; }
    bool GetDotfolioFormat() const { return _dotfolioFormat; }
    void SetDotfolioFormat(bool dotfolio) { _dotfolioFormat = dotfolio; }
    bool GetAdjustLabelsOnForms() const { return _adjustLabelsOnForms; }
    void SetAdjustLabelsOnForms(bool adjust) { _adjustLabelsOnForms = adjust; }
    VECTOR4 GetLabelColour() const { return _labelColour; }
    void SetLabelColour(const VECTOR4& colour) { _labelColour = colour; }

    // 1 stands, 2 stadium; the setter ignores any other value.
    int GetSceneryType() const { return _sceneryType; }
    void SetSceneryType(int type);

    // The folder last used in file dialogs; the Drills folder (with its
    // separator) when none was stored.
    wxString GetLastDirectory() const;
    // Stores the folder of the path (without a trailing separator); a bare
    // file name stores the Drills folder.
    void SetLastDirectory(const wxString& path);

    const wxString& GetLastVersion() const { return _lastVersion; }
    void SetLastVersion(const wxString& version) { _lastVersion = version; }
    // True when the version differs from the last run's (case-sensitive).
    bool IsNewVersion(const wxString& version) const { return version != _lastVersion; }

    // The web service's address; empty: the built-in one.
    const wxString& GetServiceUrl() const { return _serviceUrl; }
    void SetServiceUrl(const wxString& url) { _serviceUrl = url; }
    // The server and account the log of an unclean run is sent to; the
    // upload is offered only when server, user and password are all set.
    const wxString& GetLogServerHost() const { return _logServerHost; }
    void SetLogServerHost(const wxString& host) { _logServerHost = host; }
    const wxString& GetLogServerUser() const { return _logServerUser; }
    void SetLogServerUser(const wxString& user) { _logServerUser = user; }
    // Kept only in the settings file, which its owner alone may read; never
    // written to the log.
    const wxString& GetLogServerPassword() const { return _logServerPassword; }
    void SetLogServerPassword(const wxString& password) { _logServerPassword = password; }
    // How the operative passphrase is checked: "<salt>:<SHA-256 of the salt
    // followed by the passphrase>", never the passphrase itself. Empty: the
    // operative status cannot be switched on.
    const wxString& GetOperativePassphraseHash() const { return _operativePassphraseHash; }
    void SetOperativePassphraseHash(const wxString& hash) { _operativePassphraseHash = hash; }
    // The folder on the server, "StrideraLogs" unless set.
    const wxString& GetLogServerFolder() const { return _logServerFolder; }
    void SetLogServerFolder(const wxString& folder) { _logServerFolder = folder; }
    // The web page told that a log has arrived; empty: none is told.
    const wxString& GetLogNotifyUrl() const { return _logNotifyUrl; }
    void SetLogNotifyUrl(const wxString& url) { _logNotifyUrl = url; }

    // Made on first use: the settings are read before the toolkit starts,
    // and a print data made then holds the native data of the wrong kind
    // for the toolkit's print dialogs.
    wxPrintData& GetPrintData();
    // A copy of the print data in portrait orientation, for dot sheets.
    wxPrintData GetPortraitPrintData();
    // Copies the print data; with `keepOrientation` the stored orientation stays.
    void SetPrintData(const wxPrintData& printData, bool keepOrientation);

    // View 0 to 4; the overhead view for any other index.
    CameraView GetCameraView(int index) const;
    // Stores view 0 to 4; false (nothing stored) for any other index.
    bool SetCameraView(const CameraView& view, int index);

    AdministrationSettings* GetAdministrationSettings() { return _administrationSettings.get(); }
    // 0 the 2D views, 1 the 3D view; any other index gives the 2D views.
    DisplaySettings* GetDisplaySettings(int index);
    // The settings of the view shown now: the printed page (700), the 3D
    // view (701) or the 2D views; in playback (99) the camera's mode decides.
    DisplaySettings* GetCurrentDisplaySettings();
    bool GetShowCanvasTextures() { return GetCurrentDisplaySettings()->GetShowCanvasTextures(); }
    void SetShowCanvasTextures(bool show) { GetCurrentDisplaySettings()->SetShowCanvasTextures(show); }

    // Long forms 0 to 11, short forms 12 to 23; read and written in place by
    // the dot sheets.
    wxString _directionLabels[kDirectionLabelCount];

private:
    GlobalSettings();
    GlobalSettings(const GlobalSettings&) = delete;
    GlobalSettings& operator=(const GlobalSettings&) = delete;

    void prv_SetDefaults();
    // Stores the paper, in the print data too once it is made.
    void prv_SetPaper(wxPrintOrientation orientation, wxPaperSize paperId, const wxSize& size);
    void prv_ReadSettingsFile();
    // Writes the settings to a new file beside the old one and starts its
    // commit; nothing but the error logged when it cannot be written.
    void prv_StartSave();
    // Waits until the file started is in place; logs a failure.
    void prv_FinishSave();
    // The new file, written; null when it could not be.
    static std::unique_ptr<AtomicFile> prv_WriteOwnerOnly(const wxString& path, const std::string& text);
    // Copies the damaged settings file beside it as "<file>.damaged"; the
    // copy's path, empty when it could not be made.
    static wxString prv_KeepDamagedCopy(const wxString& path);

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    CameraView _cameraViews[kCameraViewCount];
    bool _autoScroll = true;
    bool _autoOpenLatest = false;
    bool _animationEnabled = true;
    bool _flagTexturesEnabled = true;
    bool _performerTexturesEnabled = true;
    bool _propTexturesEnabled = true;
    bool _colorAllPerformers = false;
    wxColour _colorAllColour;
    bool _mergeSubsetHalts = false;
    bool _archivedFlag = true;
    bool _allTextBlack = false;
    int _dotSheetFontSize = 12;
    int _dotSheetFormat = 1;
    int _dotSheetPerformers = 0;
    bool _showCountsOut = true;
    bool _showRealNames = true;
    bool _showStepSize = true;
    bool _colloquialStepSize = false;
    bool _expressiveStepSize = false;
    bool _showRehearsalMark = true;
    bool _showMeasures = false;
    wxString _lastDirectory;
    int _sceneryType = 2;
    wxString _lastVersion;
    DisplaySettings _displaySettings[3];
    std::unique_ptr<AdministrationSettings> _administrationSettings;
    bool _shortGridNames = false;
    bool _dotfolioFormat = false;
    // The stored paper until the print data is first asked for.
    wxPrintOrientation _printOrientation = wxLANDSCAPE;
    wxPaperSize _paperId = wxPAPER_LETTER;
    wxSize _paperSize;
    std::unique_ptr<wxPrintData> _printData;
    bool _adjustLabelsOnForms = true;
    VECTOR4 _labelColour;
    wxString _serviceUrl;
    wxString _logServerHost;
    wxString _logServerUser;
    wxString _logServerPassword;
    wxString _operativePassphraseHash;
    wxString _logServerFolder;
    wxString _logNotifyUrl;

    // The commit of the save started last, until it is waited for.
    std::unique_ptr<BackgroundCommit> _commit;

    static GlobalSettings* _instance;
};

STRIDERA_ARCHIVE_CLASS(GlobalSettings, 23)
