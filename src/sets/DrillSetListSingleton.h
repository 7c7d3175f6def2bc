#pragma once
// The process-wide owner of the drill's time structure: the drill sets,
// numbered from 1, and the current position in time (set and count).
//
// Set and subset arguments take -1 for "the current one": a set of -1 means
// the current set with its current subset; a subset of -1 with a given set
// means that set's current subset. Reading operations clamp numbers out of
// range or answer them with neutral values; editing operations refuse them
// with an error in the log.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"
#include "forms/FormPod.h"
#include "forms/FormTypes.h"
#include "sets/SetListQuery.h"
#include "sets/SetListSettings.h"

#include "core/WidgetExpand.h"
#include "core/WidgetRotate.h"
#include "core/WidgetSlant.h"

#include <rapidjson/document.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class DrillSet;
class DrillTime;
class TimelineModel;
class ProductionSegment;
class Subset;
class UAPasteForms;
class wxWindow;

class DrillSetListSingleton
{
public:
    // Version of the drill data; the drill file reads its value into it
    // before the rest of the document. Below 0.9 some stored forms follow
    // older layouts.
    float drillVersion = 0.9f;

    friend DrillSetListSingleton& GetDrillSetList();
    // Deletes the instance; the next GetDrillSetList makes a new, empty one.
    static void DestroyInstance();
    // Clears the list and forgets the instance at the main frame's close.
    static void Shutdown();

    DrillSetListSingleton(const DrillSetListSingleton&) = delete;
    DrillSetListSingleton& operator=(const DrillSetListSingleton&) = delete;

    // The query object handed to every performer's set data; owned here.
    SetListQuery* GetSetListQuery() { return &_setListQuery; }

    // Starting set 1, no form selection, no sets. The current position is
    // kept and corrected by the next SetCurrentSetAndCount.
    void Clear();

    // ------------------------------------------------------------ settings
    SetListSettings& GetSettings() { return _settings; }

    // ------------------------------------------------------------ sets and subsets
    // The set with that number: 0 or less gives the current set, a number
    // past the end the last set. Never empty: an empty list gets a set.
    DrillSet* GetDrillSetAt(int set);
    // The current set number; writes its current subset when asked. A
    // drill without sets is at set 1, subset 0.
    int GetCurrentSet(int* subset = nullptr);
    int GetCurrentCount() const { return _currentCount; }
    int GetCurrentCountInSubset();
    DrillTime GetCurrentDrillTime();
    // The moment one count after the current one.
    int GetNextSet() const { return _nextSet; }
    int GetNextCount() const { return _nextCount; }

    int GetNumberOfSets() const { return static_cast<int>(_setList.size()); }
    int GetTotalSubsets() const;
    Subset* GetSubset(int set, int subset);
    Subset* GetSubset(const DrillTime& time);
    bool IsValidSubset(int set, int subset) const;
    bool IsSameSubset(int set1, int subset1, int set2, int subset2) const;
    // Whether a subset of the set starts at the count (-1: current).
    bool IsSubsetStart(int set = -1, int count = -1);
    // Splits the subset of the set holding the count; see DrillSet.
    int InsertSubsetAtCount(int set, int count);

    // ------------------------------------------------------------ counts
    // Total counts of the set (-1: current); -1 for a set that does not exist.
    int GetCountsForSet(int set);
    int GetCountsForSubset(int set, int subset);
    // The count in the set at which that count of the subset falls; 1 when
    // the subset does not exist.
    int GetCountInSet(int set, int subset, int countInSubset);
    int ConvertCountToSubset(int set, int countInSet, int* subset);
    // Counts from (set1, subset1) up to (set2, subset2).
    int GetCountsBetween(int set1, int subset1, int set2, int subset2) const;
    // Counts of the sets before the set; a set outside 1..N counts as N.
    int GetCountsBeforeSet(int set) const;

    // ------------------------------------------------------------ tempo
    // The set's tempo (-1: current); 0 for a set that does not exist.
    float GetTempo(int set = -1);
    // Clamps to 40..300 and refreshes the timeline.
    void SetTempo(float bpm, int set = -1);

    // ------------------------------------------------------------ current position
    // Moves the current position. In the last set, and for a count outside
    // the set, the position becomes count 0 of the set.
    void SetCurrentSetAndCount(int set, int count);
    // Nothing happens when (set, subset) does not exist.
    void SetCurrentSetSubsetAndCount(int set, int subset, int countInSubset);
    // Moves to count 0 of the subset for drawing it on a page of an output:
    // the performers stand there and it is the current position, but nothing
    // that shows the position (labels, timeline, panels, views) is told. The
    // output goes back with SetCurrentSetAndCount, which tells them all.
    // Nothing happens when (set, subset) does not exist.
    void MoveForOutput(int set, int subset);
    void SetCurrentCountInSubset(int countInSubset);
    void GoToNextCount();
    void GoToPreviousCount();
    void RefreshTimeline();

    // ------------------------------------------------------------ labels
    // "" for subset 0; else a letter, or the halt text, with the prefix
    // " Subset " when asked.
    wxString GetSubsetLabel(int set, int subset, bool withPrefix);
    // The display number followed by the subset label, e.g. "12A".
    wxString GetSetLabel(int set, int subset);
    int GetDisplaySetNumber(int set) const { return set + startingSet - 1; }
    int GetStartingSet() const { return startingSet; }
    // Also the current production segment's starting set.
    void SetStartingSet(int n);
    // The current production segment of the main frame's production
    // information; null without a main frame.
    ProductionSegment* GetProductionSegment() const;
    TimelineModel* GetTimelineModel() const { return _timelineModel; }
    void SetTimelineModel(TimelineModel* timeline) { _timelineModel = timeline; }

    // Links to the info panel's labels; unlinked labels are skipped.
    void SetSetTextCtrl(wxWindow* label) { _setLabel = label; }
    void SetTempoTextCtrl(wxWindow* label) { _tempoLabel = label; }
    void SetLargestStepTextCtrl(wxWindow* label)
    {
        _largestStepLabel = label;
        _largestStepText.clear();
    }
    void SetSelectedTextCtrl(wxWindow* label) { _selectedLabel = label; }
    void SetRotateAndExpandTextCtrl(wxWindow* label) { _rotateExpandLabel = label; }
    void SetPositionTextCtrls(wxWindow* horizontal, wxWindow* vertical);
    void SetSetText(wxString text);
    void SetTempoText(wxString text);
    void SetRotateAndExpandText(wxString text);
    // The rotate and scale read-out's text while it shows no handle drag.
    static wxString RestingRotateAndExpandText();
    // Drops the figures of a handle drag that are no longer in force.
    void ShowRestingRotateAndExpandText() { SetRotateAndExpandText(RestingRotateAndExpandText()); }
    void SetSelectedText(wxString text);
    void SetLargestStepText(wxString text);
    void SetPositionText(wxString horizontal, wxString vertical);

    // ------------------------------------------------------------ set editing
    // Appends a set of `counts` counts when the list is empty or `append` is
    // set; otherwise inserts a new set at number `set` (-1: the current
    // set) that takes over the first subset of the set it displaces.
    void AddNewSet(int counts, int set, bool addPerformerData, bool append);
    void InsertFirstSet();
    void DeleteSet(int set);
    void ConvertSubsetToSet(int set, int subset);
    void ConvertSetToSubset(int set, bool firstIsHalt);
    void SetCountsForSet(int set, int counts);
    void SetSubsetStartCount(int startCount, int set, int subset);
    void RemoveSubset(int set, int subset);
    void AdjustDrillFormNamesFrom(int set);
    // Exchanges the first subsets of two sets; false unless both exist.
    bool SwapFirstSubsets(int setA, int setB);
    // Moves subsets start..end of the set into the set after it; returns the
    // set's former number of subsets.
    int MoveSubsetsToNextSet(int set, int startSubset);
    void UpdateHaltFlags();

    // ------------------------------------------------------------ navigation
    // The subset after (set, subset): the next in its set, else the first of
    // the next set, else itself. One that does not exist gives the last
    // subset of the drill.
    void GetNextSubset(int set, int subset, int* nextSet, int* nextSubset);
    // The subset before, back across set starts; (1, 0) stays (1, 0), and
    // one that does not exist gives (1, 0).
    void GetPreviousSubset(int set, int subset, int* previousSet, int* previousSubset);
    void GetNextNonHaltSubset(int set, int subset, int* nextSet, int* nextSubset);
    void GetPreviousNonHaltSubset(int set, int subset, int* previousSet, int* previousSubset);
    void GetNextSubsetMergingHalts(int set, int subset, int* nextSet, int* nextSubset);
    void AdvanceToNextSubset(DrillTime& time);
    void RetreatToPreviousSubset(DrillTime& time);
    int CountSubsetsBetween(DrillTime a, const DrillTime& b);
    int CountNonHaltSubsetsBetween(DrillTime a, const DrillTime& b);

    int GetSubsetIndex(int set, int subset) const;
    void GetSetAndSubsetFromIndex(int index, int* set, int* subset) const;
    int GetCurrentSubsetIndex();
    int GetPageIndex(int set, int subset) const;
    void GetSetAndSubsetFromPage(int page, int* set, int* subset) const;
    int GetNumberOfPages() const;
    int GetCountsFromPreviousSubset(int set, int subset);
    int GetCountsToNextSubset(int set, int subset);

    bool HasRehearsalMark(int set, int subset);
    wxString GetMusicalMeasures(int set, int subset);
    wxString GetRehearsalMarkLabel(int set, int subset);
    // The segment's first letter advanced by the marks in sets 1..setCount,
    // at most "Z".
    wxString GetStartingRehearsalMarkLetter(int setCount, const ProductionSegment& segment) const;

    // ------------------------------------------------------------ form selection and clipboard
    // Whether the current subset has a selected form.
    bool IsAnyFormSelected();
    // Adds the form to the selection; false for an empty handle or a form
    // already selected.
    bool SelectForm(const FormPtr& form);
    void ClearFormSelection();
    void DeSelectAllForms(const wxString& keep);
    void SelectAllFormsOfSubset(int set, int subset);
    void ReselectSelectedForms();
    void SelectFormsInRect(const WidgetExpand& box);
    FormPod& GetFormSelection() { return _selection; }
    FormPod& GetCopyBuffer() { return _copyBuffer; }
    // The copy buffer becomes performer-free duplicates of the selection.
    void CopySelectedForms();
    // The copy buffer becomes duplicates of the pod's forms, performers kept.
    void CopyFormsToBuffer(const FormPod& pod);
    void CopyAllFormsOfSubset(int set, int subset);
    bool HasCopiedForms() const { return _copyBuffer.Size() > 0; }
    // Duplicates of the copy buffer join the current subset, selected; the
    // paste is recorded for undo, or handed to the given action (its redo).
    void PasteForms(UAPasteForms* action = nullptr);
    // Deletes the selected forms of the current subset, recorded for undo.
    void DeleteSelectedForms();
    void DeleteAllFormsOfSubset(int set, int subset);
    // The current subset's arc of that name becomes a line through its end
    // points holding its performers, recorded for undo; the line, or an
    // empty handle when there is no such form.
    FormPtr ConvertFormToLine(const wxString& name);
    void MoveSelectedForms(const VECTOR3& offset);
    void FlipSelectedFormsOnAxis(int axis);
    void GenerateUndoForSelectedForms();
    void UpdateSelectionWidgets(bool resetAngle);
    const WidgetRotate& GetSelectionRotateWidget() const { return _rotateWidget; }
    const WidgetSlant& GetSelectionSlantWidget() const { return _slantWidget; }
    void RemovePerformerFromFormByName(const wxString& formName, const wxString& performerName);

    // Field-view input in form tools: a click, the hover and a drag.
    void ProcessFormHit(int count, const unsigned int* names);
    void ProcessFormHover(int count, const unsigned int* names);
    void UnhoverForm();
    void DragSelection(double x, double y);
    void DrawForms(unsigned int renderMode);
    // The current set's focus markers.
    void DrawFocusMarkers(unsigned int renderMode);

    // ------------------------------------------------------------ forms file
    // Writes performer-free copies of the selected forms to a file the user
    // chooses.
    void SaveSelectedForms();
    // Pastes the forms of a file the user chooses into the current subset.
    void OpenFormsFile();
    // The file parts of the two, without dialogs. A failed write or read is
    // logged and reported, and changes nothing.
    bool WriteFormsFile(const wxString& path);
    bool ReadFormsFile(const wxString& path);

    // The per-set form lists of drills older than version 0.9, read after
    // the set list.
    void LoadLegacyForms(srd::archive::InputArchive& ar);

    // ------------------------------------------------------------ opening a file
    // What a drill file brings to the set list: its sets, starting set and
    // drill version. A file is read into the list while the list's own
    // contents wait aside in one of these (files/ProductionSwap.h).
    struct Contents
    {
        Contents() = default;
        Contents(const Contents&) = delete;
        Contents& operator=(const Contents&) = delete;
        ~Contents();

        std::vector<DrillSet*> sets;
        int startingSet = 1;
        float drillVersion = 0.9f;
    };
    // Exchanges the list's contents with those given. Nothing else changes:
    // not the current position, the form selection or the production
    // segment's starting set.
    void SwapContents(Contents& contents);

    // ------------------------------------------------------------ JSON
    // Makes the value an array of sets firstSet..lastSet.
    void EmitJsonRapid(rapidjson::Value& array, rapidjson::MemoryPoolAllocator<>& allocator, int firstSet,
                       int lastSet) const;
    // First pass: the sets with their counts and tempi (and set times);
    // returns the number of elements.
    int ImportJsonRapid(const rapidjson::Value& array, int fileVersion);
    // A subset read whose object gives no printed page, or only a part of
    // one (Subset::PageGivenBy).
    struct UnplacedPage
    {
        int set = 0;
        int subset = 0;
        bool scaleGiven = false;
        bool originGiven = false;
    };
    // Second pass, after the performers: the subsets' contents. Returns the
    // subsets of the sets read that were given no whole page.
    std::vector<UnplacedPage> ImportSubsetsJsonRapid(const rapidjson::Value& array);

private:
    DrillSetListSingleton();
    ~DrillSetListSingleton();

    std::vector<DrillSet*> _setList;
    int startingSet = 1;
    int _currentSet = 1;
    int _currentCount = 0;
    // Whether MoveForOutput moved the position since the windows were told.
    bool _positionUntold = false;
    int _nextCount = 0;
    int _nextSet = 1;
    FormPod _selection;
    FormPod _copyBuffer;
    std::vector<unsigned int> _clickedNames;
    std::vector<unsigned int> _hoverNames;
    wxWindow* _setLabel = nullptr;
    wxWindow* _tempoLabel = nullptr;
    wxWindow* _horizontalLabel = nullptr;
    wxWindow* _verticalLabel = nullptr;
    wxWindow* _largestStepLabel = nullptr;
    // What the largest step label was given last.
    wxString _largestStepText;
    wxWindow* _selectedLabel = nullptr;
    wxWindow* _rotateExpandLabel = nullptr;
    TimelineModel* _timelineModel = nullptr;
    WidgetRotate _rotateWidget{0.0};
    WidgetExpand _expandWidget;
    WidgetSlant _slantWidget;
    SetListQuery _setListQuery;
    SetListSettings _settings;
    // The set of each element of the last imported "setData" array (0 for
    // an element that made no set), for the second reading pass.
    std::vector<int> _importedSets;

    static DrillSetListSingleton* s_instance;

    // Resolves -1 arguments to the current set and subset.
    // The folder the forms file dialogs open in.
    wxString prv_FormsFolder() const;
    void prv_ResolveCurrent(int& set, int& subset);
    DrillSet* prv_SetAt(int set) const; // null when the number is outside 1..N
    // A current set beyond the sets now held goes back to set 1, count 0.
    void prv_KeepCurrentSetInRange();
    // Moves the position and the performers to the count of the set; true
    // when the set or subset changed.
    bool prv_MoveTo(int set, int count, bool playing);
    void prv_UpdateLabels();
    static void prv_SetLabel(wxWindow* label, const wxString& text);
    // The form of the current subset at that index; empty when none.
    FormPtr prv_FormAt(unsigned int index);

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(DrillSetListSingleton, 1)

// The process-wide set list.
DrillSetListSingleton& GetDrillSetList();
