#pragma once
// One member of the ensemble: a musician, a guard member or a prop carrier.
// It owns its data for every drill set (entry n-1 for set n), its descriptive
// attributes, an optional carried prop, its current position and two
// count-event states: the state at its current moment and at the drill's
// next moment.
//
// The geometry every operation that writes a position keeps: the path of set
// n ends where set n + 1 starts, and the path of the last set ends where it
// starts.

#include "core/FieldPosition.h"
#include "performers/GroupableObject.h"
#include "performers/PerformerSubsetData.h"
#include "models/ModelName.h"
#include "performers/PerformerMarkerName.h"

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>
#include <rapidjson/document.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

class Bezier;
class CEInstrumentPose;
class CountControl;
class CountEvent;
class DrillTime;
class EventState;
class Groups;
class LineBatch;
class MotionControl;
class MotionObject;
class PerformanceEventTally;
class PerformerMetadata;
class PerformerSetData;
class PerformerSubsetData;
class PropBase;
class wxDC;
class wxGraphicsContext;
class wxMemoryDC;

class Performer : public GroupableObject, public boost::enable_shared_from_this<Performer>
{
public:
    // Largest number of sets a performer may hold in a file.
    static constexpr long long kMaxSets = 10000;

    Performer();
    Performer(const Performer&) = delete;
    Performer& operator=(const Performer&) = delete;
    ~Performer() override;

    // ------------------------------------------------------------ attributes
    // The group-name list follows the groups (with shouldPop) that hold the
    // performer.
    void AddGroupName(const std::string& name) override;
    void RemoveGroupName(const std::string& name) override;
    bool FindGroupName(const std::string& name, int* position = nullptr) const;
    // Puts the names the performer records in the order given; names not
    // given follow them in their present order.
    void OrderGroupNames(const std::vector<std::string>& order);
    const std::vector<std::string>& GetGroupNames() const { return _groupNames; }
    // Adds the performer to the performer group of every recorded name.
    void JoinGroups(Groups& groups);

    const wxString& GetInstrument() const { return _instrument; }
    void SetInstrument(const wxString& name);
    const wxString& GetBaseUniform() const { return _baseUniform; }
    void SetBaseUniform(const wxString& name);
    const wxString& GetModel() const { return _model; }
    // The model's name with the group found for it, for making it current.
    const ModelName& GetModelName() const { return _model; }
    // Whether the model is the guard model, "Sally" (asked on every playback
    // tick: compared without converting the name each time).
    bool IsSallyModel() const;
    // A new kind gives the figure built for the old one back; the next
    // figure is of the new kind.
    void SetModel(const wxString& name);
    // The performer's figure: its model set in its kind's group, built the
    // first time it is asked for (drawing in a 3D style asks), wearing the
    // performer's uniform and pose at that moment; -1 when the kind has no
    // models. A performer never drawn as a figure has none.
    int GetModelInstance();
    // The figure's model set when one was built, else -1; builds none.
    int GetBuiltModelInstance() const { return _modelInstance; }
    // Gives the figure's model set back to its kind (the later ones of the
    // kind move down); the next ask builds a new one.
    void ReleaseModelInstance();
    // After `deleted` earlier instances of the model were deleted.
    void LowerModelInstance(int deleted = 1) { _modelInstance -= deleted; }
    // Whether a drawing now shows the performer's figure: a 3D style and no
    // prop carried.
    bool DrawsFigure() const { return !_hasProp && ViewShowsPose(); }
    const std::string& GetTag() const { return _tag; }
    void SetTag(const std::string& tag) { _tag = tag; }
    const wxString& GetDisplayName() const { return _displayName; }
    void SetDisplayName(const wxString& name) { _displayName = name; }
    const wxString& GetChair() const { return _chair; }
    void SetChair(const wxString& chair) { _chair = chair; }
    short GetRelativeAbility() const { return _relativeAbility; }
    void SetRelativeAbility(short ability) { _relativeAbility = ability; }
    const wxString& GetMarker() const { return _marker; }
    void SetMarker(const wxString& name);
    bool GetVisible() const { return _visible; }
    void SetVisible(bool visible) { _visible = visible; }
    void SetShown(bool shown) { _shown = shown; }
    bool IsShown() const { return _visible && _shown; }
    // Whether the ensemble's field drawing draws the performer; the props
    // tool clears it for the carriers it draws itself.
    bool IsDrawnInEnsemble() const { return _drawnInEnsemble; }
    void SetDrawnInEnsemble(bool drawn) { _drawnInEnsemble = drawn; }
    const wxColour& GetColour() const { return _colour; }
    const VECTOR4& GetColourF() const { return _colourF; }
    void SetColour(const wxColour& colour);
    const wxBitmap& GetMarkerBitmap() const { return _markerBitmap; }
    bool HasProp() const { return _hasProp; }
    void SetHasProp(bool hasProp);
    // Changes whenever any performer gains or loses a prop, so that the
    // list can keep the prop carriers at hand.
    static unsigned int GetPropGeneration() { return s_propGeneration; }
    static void BumpPropGeneration() { ++s_propGeneration; }
    PropBase* GetProp() const { return _prop; }
    // Takes ownership; the old prop is deleted.
    void SetProp(PropBase* prop);
    // Gives up the prop without deleting it.
    PropBase* DetachProp();
    void SetMetadata(const PerformerMetadata& metadata);
    bool IsSelected() const;
    // The highest surface of the carried prop at the point; 0 without one.
    float GetPropHeightAt(const VECTOR3& point) const;

    VECTOR3 GetPosition() const { return _position.GetPosition(); }
    int GetCurrentSet() const { return _currentSet; }
    int GetCurrentSubset() const { return _currentSubset; }
    EventState& GetEventState() { return *_eventState; }
    EventState& GetNextEventState() { return *_nextEventState; }
    void IncrementSelectedEventCount();
    void DecrementSelectedEventCount();
    int GetSelectedEventCount() const;

    // ------------------------------------------------------------ JSON and archive
    void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Sets first..last, 1-based and inclusive.
    void EmitPositionDataJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator,
                                   int firstSet, int lastSet) const;
    // Throws std::runtime_error for a set entry without "moves".
    void ImportJsonRapid(const rapidjson::Value& performer, const rapidjson::Value& positionData);

    // ------------------------------------------------------------ set data
    int GetNumberOfSets() const { return static_cast<int>(_setData.size()); }
    // Null, with a logged error, for a set the performer does not have.
    PerformerSetData* GetSetData(int set) const;
    PerformerSubsetData* GetSubsetData(int set, int subset, bool fallback);
    bool HasSubset(int set, int subset, int* index = nullptr) const;
    bool HasSubsetNumber(int set, int subset) const;
    bool HasSubsetData(int set, int subset) const;
    bool IsSubsetPathEmpty(int set, int subset) const;
    VECTOR3 GetPositionAtSubset(int set, int subset) const;
    VECTOR3 GetPositionAtCount(int set, int count) const;
    VECTOR3 GetStartPosition(int set) const;

    // Takes ownership of the position.
    void SetPosition(FieldPosition* position, int set, int subset);
    void SetPositionFromVector(const VECTOR3& point, int set, int subset);
    void ReconnectPaths(int set);
    void MoveBy(const VECTOR3& offset, int set, int subset);
    void MirrorPosition(int axis, float centre, int set, int subset);
    void CopyPositionAndLabel(int fromSet, int fromSubset, int toSet, int toSubset);
    void SetStraightPath(int set, int subset, const boost::shared_ptr<Bezier>& curve);
    void SetMOForSubset(int set, const boost::shared_ptr<MotionObject>& motion, int subset);
    // The set's path list takes the given list's motion objects and gets one
    // subset record per subset number met in it.
    void ReplacePathList(int set, const MotionControl& paths);
    // The set's motion objects become clones of the given ones exactly as
    // they are (nothing is recalculated); count events and subset records
    // stay. False when the performer has no such set.
    bool SetPathList(int set, const std::vector<boost::shared_ptr<MotionObject>>& paths);
    // Everything a set's paths hold, kept apart from the performer: copies of
    // the motion objects, the subset records and the set's start position.
    struct PathListState
    {
        std::vector<boost::shared_ptr<MotionObject>> paths;
        std::vector<PerformerSubsetData> subsets;
        VECTOR3 start;
    };
    // Empty (no paths) for a set the performer does not have.
    PathListState GetPathListState(int set) const;
    // Puts back what GetPathListState took; the paths of the neighbouring
    // sets are tied to the restored start and end. False for a set the
    // performer does not have or a state without paths.
    bool SetPathList(int set, const PathListState& state);
    void SetStepMultiplier(int set, int subset, float value);
    // How much faster than the set's tempo the walk animation runs in the
    // subset: the step multiplier of its motion; 1 without one.
    float GetSubsetSpeedFactor(int set, int subset) const;
    void ConsolidateSubset(int set, int subset);

    VECTOR2 GetLabelDirection(int set, int subset) const;
    float GetLabelLength(int set, int subset) const;
    VECTOR2 GetLabelOffset(int set, int subset) const;
    void SetLabelDirection(const VECTOR2& direction, int set, int subset);
    void SetLabelLength(float length, int set, int subset);
    void SetLabelDirectionAndLength(const VECTOR2& direction, float length, int set, int subset);
    int GetSubholdCountsAtStart(int set, int subset) const;
    int GetSubholdCountsAtEnd(int set, int subset) const;
    void SetSubholdAtStart(int set, int subset, int counts);
    void SetSubholdAtEnd(int set, int subset, int counts);

    bool SetFormW(const wxString& formName);
    void RemoveForm(int set, int subset);
    bool RemoveFormWithName(const wxString& formName);
    wxString GetFormName(int set, int subset) const;
    bool IsInFormNamed(const wxString& formName) const;
    bool GetBullPenFormName(wxString& name) const;

    // A new set at `set` that holds where the set there started; that set and
    // those after it move back by one. Past the last set it is appended.
    void AddNewSet(int set);
    void InsertSubset(int set, int subset, int count);
    bool MoveSubsetStart(int set, int subset, int count);
    void ShiftSubsets(int set, int firstSubset, int delta);
    void ConvertSetToSubset(int set, int counts);
    void ConvertSubsetToSet(int set, int subset, int count);
    void CopyAndCalcualteSetData(int fromSet, int toSet);
    void DeletePosition(int set);
    bool DeleteSubset(int set, int subset);
    void DeleteOrphanedSetsAndSubsets();
    void DeleteOrphanedSubsets(int set);
    void ResetSubsetCounts(int set, int counts);
    int GetSubsetCountBeforeLastSet() const;

    // ------------------------------------------------------------ position in time
    void SetCurrentSetAndCount(int set, int count, bool playback);
    void SetPositionToFraction(int set, float fraction);
    void SetPositionToCount(int set, int count);
    void SetPositionToSubset(int set, int subset);
    void SetLastMotionType(int code) { _lastMotionType = code; }
    float GetBlendRatio(int& motionCode) const;
    float GetLengthOfPathForSet(int set, int subset) const;
    float GetLengthOfPathForMO(int set, int subset, int count) const;
    float GetStepSizeAtCount(int set, int count) const;
    // The same for a set known to exist.
    float GetStepSize(int set, int count) const;
    float GetLargestStepInSubset(int set, int subset) const;
    bool GetNextSubset(int set, int subset, int& nextSet, int& nextSubset, int* index = nullptr) const;
    void GetPreviousSubset(int set, int subset, int& previousSet, int& previousSubset, int* index = nullptr) const;
    VECTOR3 GetPreviousPosition(int set, int subset) const;
    VECTOR3 GetPositionAtNextSubset(int set, int subset) const;
    // Moves the time to the next (previous) subset, at its first count.
    bool AdvanceDrillTime(DrillTime& time, int* index = nullptr) const;
    void StepDrillTimeBack(DrillTime& time, int* index = nullptr) const;
    // 1 plus the steps from one time to a later one.
    int CountSubsetsBetween(const DrillTime& from, const DrillTime& to) const;
    // The 1-based running number of a subset over the whole drill, and back.
    int GetGlobalSubsetIndex(int set, int subset) const;
    bool FindSubsetByGlobalIndex(int index, int& set, int& subset) const;
    float GetPreviousSubsetPathLength(int set, int subset) const;
    // Sends the performer from one subset to another: directly (the target
    // takes the start's position and label) or stepwise, holding through
    // every subset between on straight paths outside any form.
    void Revert(int fromSet, int fromSubset, int toSet, int toSubset, bool stepwise, bool forward);

    // ------------------------------------------------------------ events
    // Takes ownership of the event.
    void AddCountEvent(int set, int count, CountEvent* event);
    void AddEquipmentChangeEvent(int set, int count, int equipment);
    void RemoveCountEvent(int set, int count, int type);
    // The event of the type stored at exactly that count of the set; null
    // when there is none or the performer lacks the set.
    const CountEvent* FindEventAt(int set, int count, int type) const;
    void MoveEvent(int type, int toSet, int toCount, int fromSet, int fromCount);
    // Every event at (fromSet, fromCount) moves to (toSet, toCount).
    void MoveEventsAt(int fromSet, int fromCount, int toSet, int toCount);
    void FindPreviousEvent(int type, int set, int count, int& setOut, int& countOut) const;
    void RepropagateEvent(int set, int count, int type);
    void ReapplyEventsInRange(int fromSet, int fromCount, int toSet, int toCount);
    void RemoveEventTypeEverywhere(int type);
    void SetDefaultEventValue(int type);
    void SetAllDefaultEvents();
    void RebuildSetStartStates(int fromSet, int toSet);
    // Gives every set's start the animation the animation events before it
    // give, as adding them did: drill files do not keep it. The sets whose
    // start animation changed, in order.
    std::vector<int> RebuildStartAnimations();
    bool GetPerformanceEventTally(int set, int count, PerformanceEventTally& tally);
    void GetDrumSetNames(std::set<wxString>& names) const;
    void GetFlagNames(std::set<wxString>& names) const;
    void GetUniformNames(std::set<wxString>& names) const;

    // ------------------------------------------------------------ mouse
    void MouseInput(int set, int nameCount, std::vector<int> names, const VECTOR3& point);

    // ------------------------------------------------------------ model animation
    // One playback update of the model at the current set and count.
    void UpdateAnimation(float setFraction, float countFraction);
    // Whether the current view draws performers as posed figures (a 3D
    // style); its 2D markers show no pose.
    static bool ViewShowsPose();
    // Keeps the lower-body angles of both event states in step with the path.
    void UpdateWalkState(int set, int count, float setFraction, bool holding);
    // Poses and draws the model, marble or marker (by the view's performer
    // style); a prop carrier draws its prop.
    void DrawModel(unsigned int renderMode, int set, int subset, int count, float countFraction);
    void DrawProp(unsigned int renderMode, int set, int subset);
    float GetUpperBodyAngle() const { return _upperBodyAngle; }
    float GetLowerBodyAngle() const { return _lowerBodyAngle; }
    // The headings (degrees) the last 3D drawing turned the figure's halves
    // to; the simple model shows the upper one.
    float GetDrawnLowerAngle() const { return _drawnLowerAngle; }
    float GetDrawnUpperAngle() const { return _drawnUpperAngle; }

    // ------------------------------------------------------------ drawing
    // GL drawing of the performer at the set list's current count; a subset
    // below 0 means the performer's current subset.
    void Draw(unsigned int renderMode, int set, int subset);
    // With lines given, the path's lines are gathered there for one batched
    // draw instead of drawn (drawing only, never picking or handles).
    void DrawPathFromPrevious(int set, int subset, unsigned int renderMode, bool pathTool, const VECTOR4* colour,
                              LineBatch* lines = nullptr);
    void DrawPathToNext(int set, int subset, unsigned int renderMode, bool pathTool, const VECTOR4* colour,
                        LineBatch* lines = nullptr);
    // The performer on a device context: the highlight when selected and not
    // printing, the marker image (half size, centred on the dot) and the
    // label; a prop carrier draws its prop. The memory dc, when given, is a
    // scratch dc for the marker; a graphics context, when given, draws it.
    void DrawOnDC(wxDC& dc, int set, int subset, bool printing, bool isPdf, wxMemoryDC* memory,
                  wxGraphicsContext* gc);
    // The tag beside the dot at (x, y) pixels, by the label offset of the
    // set and subset, with its leader line in the dc's pen.
    void DrawLabelOnDC(wxDC& dc, int set, int subset, int x, int y, bool isPdf);
    void DrawPropOnDC(wxDC& dc, int set, int subset, bool printing);
    // Where a marker bitmap of that size goes around the dot on a device
    // context: half its size, centred, markers taller than 64 pixels (signs)
    // 16 pixels lower.
    static wxRect GetMarkerRectOnDC(const wxPoint& dot, const wxSize& bitmap);
    // The dot in pixels of the canvas image.
    wxPoint GetPixelPosition() const;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    PerformerSetData* prv_Data(int set) const; // without logging
    CountControl* prv_Counts(int set) const;
    // What an event at (set, count) gives the start states: of that set when
    // it starts the set, and of the sets after, up to the next event of its
    // type, when it propagates.
    void prv_ApplyToStartStates(int set, int count, const CountEvent& event);
    void prv_PropagateToStartStates(int set, int count, const CountEvent& event);
    int prv_CountsOfSet(int set) const;
    void prv_Recalculate(int set, int counts);
    PerformerSetData* prv_NewSetData() const;
    void prv_RebuildMarkerBitmap();
    // Takes the performer off the form of that name: its dot lets it go and
    // its own record forgets the form. The set's current subset stays.
    void prv_LeaveForm(const wxString& formName);
    void prv_MigrateGroupNames();
    // Gives each set read without moves a hold where the performer stands
    // as it begins: where the set before ends, or for the first set where
    // the performer first stands in the file (the field's centre when it
    // stands nowhere). One move per subset, as a new set has.
    void prv_HoldThroughSetsWithoutMoves();
    void prv_PlaceAt(VECTOR3 point);
    CountEvent* prv_DefaultEvent(int type) const;
    // Null when the user's folder holds no drum set or flag at all.
    CountEvent* prv_DefaultEquipmentTexture() const;
    // True when the motion object at the count is (nearly) no move.
    bool prv_IsHolding(int set, int count) const;
    void prv_NextMoment(int set, int count, int& nextSet, int& nextCount) const;
    void prv_ReadBodyAngles(int set, int count);
    // True when the motion object at the count moves at least the hold length.
    bool prv_MovesAt(int set, int count) const;
    // The upper body's heading: the facing the upper-body events ask for
    // while walking, turned by the share of the count towards the next
    // count's.
    float prv_FacedUpperAngle(bool moving, bool nextMoving, int set, float countFraction) const;
    void prv_DrawStyle(int style, float upper, float lower, bool crabMoving);
    // The picture of the equipment carried, below the 2D marker at the
    // position, turned to the upper-body heading.
    void prv_DrawEquipmentPicture(const VECTOR3& position, float upper);
    void prv_BuildModelInstance();
    // Gives the current figure the pose, as a move to a count does.
    void prv_PoseFigure(const CEInstrumentPose& pose, bool playback);
    void prv_ApplyUpTo(const CountControl& counts, int count, EventState& state) const;
    // Asks the cache ahead for the motion of set `next` and the record of
    // set `later`, further along the walk.
    void prv_PrefetchSets(int next, int later) const;

    std::vector<std::unique_ptr<PerformerSetData>> _setData;
    std::vector<std::string> _groupNames;
    wxString _instrument;
    // Wide literals: no conversion for each performer made.
    wxString _baseUniform = wxS("Stridera");
    ModelName _model{wxS("James")};
    int _modelInstance = -1;
    // Whether the figure was asked for (and built, or failed to be).
    bool _modelInstanceBuilt = false;
    std::string _tag;
    wxString _displayName;
    wxString _chair = wxS("1st");
    short _relativeAbility = 5;
    PerformerMarkerName _marker{wxS("X3.png")};
    bool _visible = true;
    bool _shown = true;
    wxColour _colour{0, 0, 0, 255};
    VECTOR4 _colourF{0.0f, 0.0f, 0.0f, 1.0f};
    wxBitmap _markerBitmap;
    bool _hasProp = false;
    bool _drawnInEnsemble = true;
    PropBase* _prop = nullptr;
    FieldPosition _position;
    int _currentSet = 1;
    int _currentSubset = 0;
    int _angleCacheSet = -1;
    int _angleCacheCount = -1;
    int _lastMotionType = 0;
    float _lastBlendRatio = 0.0f;
    float _lastDirection = 0.0f;
    float _drawnLowerAngle = 0.0f;
    float _drawnUpperAngle = 0.0f;
    float _upperBodyAngle = 0.0f;
    float _nextUpperBodyAngle = 0.0f;
    float _lowerBodyAngle = 0.0f;
    float _nextLowerBodyAngle = 0.0f;
    std::unique_ptr<EventState> _eventState;
    std::unique_ptr<EventState> _nextEventState;

    static unsigned int s_propGeneration;
};

STRIDERA_ARCHIVE_CLASS(Performer, 6)
STRIDERA_EXPORT_KEY(Performer)
