#pragma once
// The process-wide ensemble: the performers of the production in list order,
// the lookup from performer number to list index, the selection and its
// widgets, the copied performer groups, the display switches, the label font
// and the playback clock. Its archive body and JSON forms are here too.
//
// The implementation is split by concern: PerformerList.cpp (lifetime,
// adding, removing, lookup, selection, ensemble-wide edits),
// PerformerListJson.cpp, PerformerListArchive.cpp, PerformerListPlayback.cpp
// and PerformerListDrawing.cpp.

#include "core/ArchivesFwd.h"
#include "core/ArchiveSupport.h"
#include "core/Vector.h"
#include "performers/Groups.h"
#include "core/WidgetExpand.h"
#include "core/WidgetRotate.h"
#include "core/WidgetSlant.h"

#include <boost/shared_ptr.hpp>
#include <rapidjson/document.h>
#include <wx/font.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class DrillSetListSingleton;
class DrillPanel;
class LineBatch;
class TimelineModel;
class Performer;
class PerformerGroup;
class PerformanceEventTally;
class wxDC;
class wxGraphicsContext;
class wxRect;
class wxWindow;

// Playback speed: Turtle plays at a quarter, Hare at four times the speed.
enum PlaybackSpeedMode
{
    Normal = 0,
    Turtle = 1,
    Hare = 2
};

// Called with (performers done, total, message); false asks to stop. May be
// empty.
using PerformerListProgress = std::function<bool(size_t, size_t, const wxString&)>;

// A uniform that performers wear: the uniform's file, the model type that
// wears it and the uniform's name.
struct UniformRecord
{
    std::string fileName;
    std::string modelType;
    wxString uniformName;
};

class PerformerListSingleton
{
public:
    // Performer numbers above this are refused by the lookup: a name from a
    // file must not size the lookup table beyond what an ensemble can hold.
    static constexpr long kMaxPerformerNumber = 1000000;
    // Class version of the archive body.
    static constexpr unsigned int kArchiveVersion = 7;

    // The list, created on first use.
    static PerformerListSingleton* GetInstance();
    static const std::vector<boost::shared_ptr<Performer>>& GetPerformers() { return GetInstance()->_performers; }
    static void DestroyInstance();
    // Opening a file reads into a fresh list installed while the open one
    // waits aside (files/ProductionSwap.h). SetAside installs an empty list
    // that shows in the same page view and plays by the same timeline, and
    // hands back the open one, its playback stopped. Exchange installs a list
    // set aside and hands back the one installed; Drop deletes a list set
    // aside, giving back its performers' model instances.
    static PerformerListSingleton* SetAside();
    static PerformerListSingleton* Exchange(PerformerListSingleton* aside);
    static void Drop(PerformerListSingleton* aside);

    // Puts the list into its working state (switches, widgets, draw function).
    void Initialize();
    // Empties the list: performers, selection, copied groups, pending delayed
    // events.
    void Clear();
    void Reset();

    int GetNumberOfPerformers() const { return static_cast<int>(_performers.size()); }
    int GetTotalPerformersCreated() const { return totalPerformersCreated; }

    // --- adding and removing ---
    boost::shared_ptr<Performer> AddNewPerformer(float x, float y, const wxString& modelType);
    // Appends the performer and rebuilds the name lookup.
    void AppendPerformer(const boost::shared_ptr<Performer>& performer);
    // Puts the performer at the index (clamped to the list) and rebuilds the
    // name lookup.
    void InsertPerformerAt(int index, const boost::shared_ptr<Performer>& performer);
    void AddNewSet();
    void DeletePerformerAt(int index);
    void DeletePerformerByName(const wxString& name);
    void DeleteGroupPerformers(PerformerGroup* group);
    void DeleteSelectedPerformers();
    void DeselectGroup(const PerformerGroup* group);
    void DeleteCallyModel(const wxString& name);
    // Keeps model instance indices dense after an instance of the model was
    // deleted: every later instance of that model moves down by one.
    void LowerModelInstancesAbove(const wxString& model, int deleted);

    // --- lookup ---
    // The performer whose name (a decimal number) is given; empty, with a
    // logged error, when no performer bears it.
    boost::shared_ptr<Performer> GetPerformerByName(const wxString& name) const;
    // The list index of the performer of that name; -1 when none.
    int GetIndexByName(const wxString& name) const;
    // Rebuilds the lookup from performer number to list index.
    void ResetPerformerHashMap();

    // --- selection ---
    // The selection; null when it is empty and evenIfEmpty is false.
    PerformerGroup* GetSelectionGroup(bool evenIfEmpty);
    int GetSelectionCount() const;
    bool SelectPerformerByName(const wxString& name, bool clearFirst);
    bool DeselectPerformerByName(const wxString& name);
    bool SelectGroup(const PerformerGroup& group, bool clearFirst);
    void SelectAllVisible();
    void SelectPerformersWithEvents();
    void HideSelection();
    void ShowAllPerformers();
    void UpdateHiddenFlag();
    bool HasHiddenPerformers() const { return _hasHiddenPerformers; }
    bool SetFollowingPerformer(bool on);
    bool IsFollowingPerformer() const { return _followFlag; }
    const wxString& GetFollowedPerformerName() const { return _followedName; }
    // The performer the camera follows once following is on.
    void SetFollowedName(const wxString& name) { _followedName = name; }
    void UpdateSelectionWidgets(bool recentreRotate, bool updateSlant);

    // --- groups ---
    Groups& GetPerformerGroups() { return _performerGroups; }
    void RemoveTransientGroups();
    void AddNamesToGroup(const std::vector<std::string>& names, const std::string& groupName);
    void CopyGroupsFromCurrentSubset();
    const std::string& GetSelectedGroupName() const { return _pickedGroupName; }

    // --- queries; each new group is owned by the caller ---
    PerformerGroup* GetPerformersWithSubset(int set, int subset) const;
    PerformerGroup* GetPropPerformers() const;
    Groups* GetInstrumentGroups() const;
    static wxString GetLabelLetter(int code);
    // One more than the highest number of a label of the letter followed by
    // digits alone ("D3" for "D"); 1 when there is none. Kinds share
    // letters (every bass drum is a "D"), so labels are numbered by letter.
    int GetNextLabelNumber(const wxString& letter) const;
    bool HasPerformanceEvents(int set, int count, PerformanceEventTally& tally);
    bool GetPerformerBounds(VECTOR3& min, VECTOR3& max, bool selectionOnly);
    bool GetSelectionBounds(VECTOR3& min, VECTOR3& max) { return GetPerformerBounds(min, max, true); }
    std::set<wxString> GetUniformNamesForModel(const wxString& modelType) const;
    bool IsSubsetStationary(int set, int subset) const;
    // The highest prop surface at the point; 0 without props.
    float GetPropHeightAt(const VECTOR3& point) const;
    // The uniforms the performers wear, one per (model type, file name),
    // ordered by model type, then file name (bytewise).
    std::vector<UniformRecord> BuildUniformManifest() const;

    // --- ensemble-wide edits (set -1: the current set and subset) ---
    void InsertSubset(int set, int subset, int count, PerformerGroup* group);
    void DeleteSubset(PerformerGroup* group, int set, int subset);
    void DeleteSubsetAll(int set, int subset);
    void DeleteSubsetExcept(const PerformerGroup* group, int set, int subset);
    void RenumberSubsets(int set, int firstSubset, int delta);
    void DeletePosition(int set);
    void ConvertSetToSubset(int set, int counts);
    void ConvertSubsetToSet(int set, int subset, int count);
    void SetAllPositionsToCurrentCount();
    void SetCountsForSet(int set, int counts);
    void SetCurrentSetAndCount(int set, int count);
    void CacheLabelPositions(const PerformerGroup* group, int set, int subset);
    // Positions were copied and can be pasted.
    bool HasCopiedPositions() const { return !_labelCache.empty(); }
    // A copied position with its label, kept by performer name.
    struct LabelCacheEntry
    {
        VECTOR3 position;
        VECTOR2 direction;
        float length = 0.0f;
    };
    using CopiedPositions = std::map<wxString, LabelCacheEntry>;
    // The copied positions belong to this list: opening another drill makes
    // a new list, so a caller that pastes into another drill carries them.
    const CopiedPositions& GetCopiedPositions() const { return _labelCache; }
    void SetCopiedPositions(CopiedPositions positions) { _labelCache = std::move(positions); }
    void MoveSubsetBoundary(int count, int set, int subset);
    void RemoveFromForms(const PerformerGroup* group, int set, int subset);
    void PastePerformerPositions(int set, int subset);
    void RevertSelectionTo(int targetSet, int targetSubset, bool stepwise);
    // Logs how every performer's subset records agree with its paths.
    void ValidatePerformerSetData() const;

    // --- switching: member m takes the drill of member (m + shift) mod n
    // between the current (set, subset) and the other end ---
    void SwitchPerformers(PerformerGroup* group, int shift, int otherSet, int otherSubset);

    // --- mouse input on the field (hit names without the category name) ---
    void ProcessMouseHits(int count, const std::vector<unsigned int>& names);
    void MouseInput(float x, float y);
    void MouseUp();
    void ProcessHoverHits(int count, const std::vector<unsigned int>& names);
    void ClearHover();
    void RotateWidget(const VECTOR3& point, int handle);
    void MoveSelection(const VECTOR3& delta);
    void SetMousePoint(const VECTOR3& point) { _mousePoint = point; }
    const VECTOR3& GetMousePoint() const { return _mousePoint; }
    // Where the left button went down on the field; the rectangle selection
    // spans from here to the pointer.
    void SetMouseDownPoint(const VECTOR3& point) { _mouseDownPoint = point; }
    const VECTOR3& GetMouseDownPoint() const { return _mouseDownPoint; }
    const std::vector<unsigned int>& GetSelectionNames() const { return _selectionNames; }
    const std::vector<unsigned int>& GetHoverNames() const { return _hoverNames; }
    // The group line under the pointer, drawn wide: (group list, group
    // index), -1 when none.
    short GetHoverGroupList() const { return _highlightedGroup[0]; }
    short GetHoverGroupIndex() const { return _highlightedGroup[1]; }


    // --- selection editing ---
    void BeginExpandDrag();
    void DragExpandWidget(const VECTOR3& point, int handleName);
    void EndExpandDrag();
    void FlipSelection(int axis);
    void PrepareSelectionMove();
    static wxString GetStepSizeText(float length);
    wxString GetStepSizeTextForSet(float length, int set);
    size_t GetExpandStartCount() const { return _expandStartPositions.size(); }
    WidgetRotate& GetRotateWidget() { return _rotateWidget; }
    WidgetExpand& GetExpandWidget() { return _expandWidget; }

    // --- display switches ---
    bool drawPerformers = true;
    bool drawProps = true;
    bool drawEquipment = false;
    void SetShowWidgets(bool show) { _showWidgets = show; }
    const wxFont& GetLabelFont() const { return _labelFont; }
    void SetLabelFont(const wxFont& font) { _labelFont = font; }

    // --- equipment to pack with an exported show ---
    // The drum sets that "James" performers' equipment-texture events name.
    std::set<wxString> GetMaleModelDrumSets() const;
    // The flags that "Sally" performers' equipment-texture events name.
    std::set<wxString> GetFemaleModelFlags() const;

    // --- JSON ---
    // Adds "performers", "positionData" and "performerManagement"; false when
    // the progress callback cancelled (nothing is added then). Without
    // positions, "positionData" is an empty array in its place, for a caller
    // that writes each performer's positions as it goes.
    bool EmitJsonRapid(rapidjson::Value& target, rapidjson::MemoryPoolAllocator<>& allocator,
                       const PerformerListProgress& progress, int firstSet, int lastSet,
                       bool withPositions = true) const;
    void EmitEnsembleJsonRapid(rapidjson::Value& target, rapidjson::MemoryPoolAllocator<>& allocator) const;
    void EmitUniformManifestRapid(rapidjson::Value& target, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Rebuilds the list from a production object; false when the import was
    // refused or cancelled. Performers that could not be read are counted
    // (GetLastImportFailures).
    bool ImportJsonRapid(const rapidjson::Value& production, const PerformerListProgress& progress);
    void ImportUniformManifestRapid(const rapidjson::Value& manifest);
    int GetLastImportFailures() const { return _lastImportFailures; }

    // --- archive ---
    // Reset, then the list from the archive.
    void LoadFromArchive(srd::archive::InputArchive& ar);
    template <class Archive>
    void save(Archive& ar, unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    template <class Archive>
    void SaveUniforms(Archive& ar, unsigned int version) const;
    template <class Archive>
    void LoadUniforms(Archive& ar, unsigned int version);
    template <class Archive>
    void serialize(Archive& ar, unsigned int version)
    {
        boost::serialization::split_member(ar, *this, version);
    }

    // --- playback ---
    // The timeline playback reads; the metronome of the timeline before stops.
    void SetTimelineModel(TimelineModel* timeline);
    TimelineModel* GetTimelineModel() const { return _timelineModel; }
    void StartPlayback();
    void StopPlayback();
    // One playback step at the time now (ms, chosen by the field view).
    void update(long long now);
    void UpdatePerformerAnimations(int pass);
    bool IsPlaying() const { return _isPlaying; }
    void SetSpeedMode(int mode) { _speedMode = mode; }
    int GetSpeedMode() const { return _speedMode; }
    double GetPlaybackPercent() const { return _playbackPercent; }
    double GetWalkSpeed() const { return _walkSpeed; }
    // Milliseconds per beat of the set that plays; delayed count events wait
    // their delay times this value.
    void SetBeatInterval(long long milliseconds) { _beatInterval = milliseconds; }
    long long GetBeatInterval() const { return _beatInterval; }
    // The draw functions the field view calls on every frame (object group "PLS").
    Groups& GetFunctionList() { return _functionList; }
    std::vector<std::string> GetDrawFunctionNames() const;
    void RunDrawFunctions(int pass);
    void SetDrillPanel(DrillPanel* panel) { _drillPanel = panel; }
    DrillPanel* GetDrillPanel() const { return _drillPanel; }
    // Repaints the printed-page view, when there is one, erasing its background.
    void RefreshPagePanel();

    // --- drawing ---
    void DrawAllPerformers(unsigned int renderMode, int set, int subset);
    static void DrawAllPerformersCallback(PerformerListSingleton* list, int pass);
    void DrawGroups(unsigned int renderMode);
    void DrawPaths(unsigned int renderMode, int set, int subset, bool drawNext);
    void DrawPathHistory(unsigned int renderMode);
    void DrawLabels();
    void DrawSelectionGroup(unsigned int renderMode);
    void DrawEventHighlights(unsigned int renderMode);
    void DrawSelectionSquare();
    // Every shown performer of the subset in canvas-image pixels but those
    // waiting in the bull pen; a printed page (printing) leaves the
    // selection out.
    void DrawAllPerformersOnDC(wxDC& dc, bool isPdf, int set, int subset, const wxRect* clip, wxGraphicsContext* gc,
                               bool printing = false);
    // The selection line colour of the i-th of n selected performers.
    static VECTOR4 GetSelectionColour(int index, int count);
    // The path colour of a step size s (path colours on).
    static VECTOR4 GetStepSizeColour(float stepSize);
    // Among the selected performers, or with none selected among those with
    // the subset: whose step into it (the largest of the subset before it)
    // is the largest, the first of equal ones; null when there is none.
    // `largest` is set to that step.
    const Performer* FindLargestStep(int set, int subset, int previousSet, int previousSubset, float& largest) const;
    // Centre of the canvas image in pixels: field (0, 0) on a device context.
    void SetCanvasImageCentre(const wxPoint& centre) { _canvasImageCentre = centre; }
    const wxPoint& GetCanvasImageCentre() const { return _canvasImageCentre; }
    void SetHighlightedGroup(short list, short index) { _highlightedGroup[0] = list; _highlightedGroup[1] = index; }
    void SetSelectionSquare(const VECTOR3& start, const VECTOR3& end)
    {
        _selectionSquareStart = start;
        _selectionSquareEnd = end;
    }
    // The two corners of the selection square, field points.
    const VECTOR3& GetSelectionSquareStart() const { return _selectionSquareStart; }
    const VECTOR3& GetSelectionSquareEnd() const { return _selectionSquareEnd; }
    void SetSelectionSquareStart(const VECTOR3& start) { _selectionSquareStart = start; }
    void SetSelectionSquareEnd(const VECTOR3& end) { _selectionSquareEnd = end; }

    // --- forms, slant and label font of the selection ---
    // Highlights the first form of the current subset whose nearest dot is
    // within one standard step of the point; un-highlights the others that
    // are not near.
    void ResolveFormProximity(const VECTOR3& point);
    // The slant frame's drag of the selected performers' positions.
    void SlantSelection(const VECTOR3& point, int handle);
    WidgetSlant& GetSlantWidget() { return _slantWidget; }
    // Puts b where a stands and a where b stands in the forms of one subset.
    void SwitchPerformersForms(const Performer& a, const Performer& b, int set, int subset);
    // Shows every performer at the current set and subset, prop carriers
    // first (the others stand on the props).
    void SetAllPositionsToCurrentSubset();
    // Lets the user choose the label font; the change is recorded for undo.
    // False when the choice was cancelled.
    bool ChooseLabelFont(wxWindow* parent);

private:
    // Shows the largest step into the subset (set list text) and returns whose it is.
    const Performer* prv_ShowLargestStep(int set, int subset, int previousSet, int previousSubset);
    // What the largest step was found for while playing. Each frame asked
    // for it anew; while the drill plays, nothing it depends on changes
    // except through an undoable edit, so the undo lists' state is in the
    // key. Cleared when playback starts or stops.
    struct LargestStepKey
    {
        int set = 0;
        int subset = 0;
        int previousSet = 0;
        int previousSubset = 0;
        std::size_t performers = 0;
        int sets = 0;
        int undoCount = 0;
        int redoCount = 0;
        const void* latestUndo = nullptr;
        bool operator==(const LargestStepKey& other) const;
    };
    LargestStepKey prv_LargestStepKey(int set, int subset, int previousSet, int previousSubset) const;
    bool _largestStepCached = false;
    LargestStepKey _largestStepKey;
    const Performer* _largestStepPerformer = nullptr;
    friend class boost::serialization::access;
    PerformerListSingleton();
    ~PerformerListSingleton();
    PerformerListSingleton(const PerformerListSingleton&) = delete;
    PerformerListSingleton& operator=(const PerformerListSingleton&) = delete;

    void prv_ResolveSetAndSubset(int& set, int& subset) const;
    void prv_SetDrawFunction(const std::string& name);
    // Every performer's character model instance goes back to its model.
    // Gives back the model instances of the performers; the instances of the
    // survivor's performers above each one given back move down.
    void prv_ReleaseModels(PerformerListSingleton* survivor = nullptr);
    // Appends performers read from a file: a performer whose name is no
    // usable number, or repeats an earlier number, is renamed after the
    // highest number (at least storedCounter); the counter follows.
    void prv_AdmitLoaded(const std::vector<boost::shared_ptr<Performer>>& read, int storedCounter);
    // Member names of a group read from the same file, as the performers
    // are named now.
    std::vector<std::string> prv_NamesAfterLoad(std::vector<std::string> names) const;
    // Names the last file gave performers that were renamed on admission,
    // to their new names; not a name an admitted performer has.
    std::map<std::string, std::string> _renamedOnLoad;
    void prv_AfterLoad();
    // The set's tempo, or 1 for a set without one.
    float prv_PlayingTempo(int set) const;
    long long prv_BeatIntervalForSet(int set) const;
    void prv_StartSetMetronome(int set, float tempo);
    void prv_DrawMarkersBatched();
    bool prv_EnsurePathsTool(const char* failure);
    void prv_ProcessPathHit(int category, const std::vector<unsigned int>& names);
    void prv_SwitchPerformers(PerformerGroup* group, int shift, int set, int subset, int finalSubset, bool copyPath);
    void prv_StoreAndShow(const std::vector<boost::shared_ptr<Performer>>& performers, const std::vector<VECTOR3>& points);
    bool prv_ImportPerformers(const rapidjson::Value& performers, const rapidjson::Value& positions,
                              int storedCounter, const PerformerListProgress& progress);
    void prv_ImportManagement(const rapidjson::Value& management);

    Groups _functionList;
    Groups _performerGroups;
    std::string _pickedGroupName;
    VECTOR3 _selectionSquareStart;
    VECTOR3 _selectionSquareEnd;
    WidgetRotate _rotateWidget;
    WidgetExpand _expandWidget;
    double _walkSpeed = 1.0;
    long long _startClockTime = 0;
    long long _lastUpdateTime = 0;
    long long _startPlayTime = 0;
    std::vector<boost::shared_ptr<Performer>> _performers;
    // Indexed by performer number: the list index, -1 for a number without
    // performer. Numbers above kMaxPerformerNumber are not held.
    std::vector<int> _nameMap;
    int totalPerformersCreated = 0;
    std::vector<unsigned int> _selectionNames;
    std::vector<unsigned int> _hoverNames;
    VECTOR3 _mousePoint;
    VECTOR3 _mouseDownPoint;
    CopiedPositions _labelCache;
    std::vector<VECTOR3> _expandStartPositions;
    // The expand widget as the drag began: every step scales the start
    // positions from its corners.
    WidgetExpand _expandStartWidget;
    bool _isPlaying = false;
    bool _firstUpdate = false;
    bool _showWidgets = true;
    bool _hasHiddenPerformers = false;
    wxPoint _canvasImageCentre{0, 0};
    int _speedMode = Normal;
    long long _beatInterval = 0;
    double _playbackPercent = 0.0;
    DrillPanel* _drillPanel = nullptr;
    TimelineModel* _timelineModel = nullptr;
    wxFont _labelFont;
    short _highlightedGroup[2] = {-1, -1};
    bool _followFlag = false;
    wxString _followedName;
    std::unique_ptr<PerformerGroup> _selection;
    // The paths of a frame, gathered for one draw; kept for its room.
    // The paths of a frame, drawn in one batch (created with the list).
    std::unique_ptr<LineBatch> _pathLines;
    // The lines from performers to their labels, likewise.
    std::unique_ptr<LineBatch> _labelLines;
    DrillSetListSingleton* _drillSetList = nullptr;
    // --- forms, slant and label font of the selection ---
    void prv_TidyBullPen();
    // RemoveFromForms; true when a member left the bull pen.
    bool prv_RemoveFromForms(const PerformerGroup* group, int set, int subset);
    // Member m takes the form dot of member (m + shift) mod n in each subset
    // of the range.
    void prv_SwitchFormDots(PerformerGroup* group, int shift, int set, int firstSubset, int lastSubset);
    void prv_CollectSelectionPoints(std::vector<boost::shared_ptr<Performer>>& performers,
                                    std::vector<VECTOR3>& points, const char* missing) const;
    // The selection's current points handed to a widget's drag, then stored
    // at the current subset.
    void prv_DragSelectionPoints(const char* missing, const std::function<void(std::vector<VECTOR3*>*)>& drag);
    WidgetSlant _slantWidget;

    int _lastImportFailures = 0;
    // The performers that carry a prop, as of the prop generation.
    mutable std::vector<const Performer*> _propCarriers;
    mutable unsigned int _propCarriersGeneration = ~0u;

    // --- playback steps ---
    void prv_StartMusic();
    // Makes the performer's model current and advances its animation by the
    // step; a set or subset start first restarts the walk at the speed of
    // the subset.
    void prv_AnimateModel(Performer& performer, int set, int subset, bool started, float seconds);

    static PerformerListSingleton* _instance;
};

STRIDERA_ARCHIVE_CLASS(PerformerListSingleton, 7)
