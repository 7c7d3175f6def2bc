#pragma once
// One set of the drill: its subsets in time order, the current one among
// them, and the set's tempo. The set owns its subsets and always has one.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"
#include "core/Vector.h"
#include "forms/FormTypes.h"

#include <boost/shared_ptr.hpp>
#include <rapidjson/document.h>

#include <vector>

class Bezier;
class DrillTextCtrlObj;
class FormPod;
class Subset;
class WidgetExpand;
class wxString;

class DrillSet
{
public:
    // Tempi are kept within these bounds where they are edited or loaded.
    static constexpr float kMinTempo = 40.0f;
    static constexpr float kMaxTempo = 300.0f;

    DrillSet();
    ~DrillSet();
    DrillSet(const DrillSet&) = delete;
    DrillSet& operator=(const DrillSet&) = delete;

    // Deletes the subsets after the first; with `all` the first as well.
    void ClearSubsetList(bool all);

    // The subset at the index (-1: the current one); subset 0 for an index
    // outside the list.
    Subset* GetSubset(int index = -1) const;
    bool IsValidSubset(int index) const;
    int GetNumberOfSubsets() const { return static_cast<int>(_subsetList.size()); }
    const std::vector<Subset*>& GetSubsetList() const { return _subsetList; }
    int GetCurrentSubsetIndex() const { return currentSubset; }
    // Ignored for an invalid index.
    void SetCurrentSubset(int index);
    void PushCurrentSubset(int index);
    void PopCurrentSubset();

    float GetTempo() const { return tempo; }
    void SetTempo(float bpm) { tempo = bpm; }

    int GetCountsForSubset(int index = -1) const;
    int GetTotalCounts() const;
    // Changes the last subset so the set has `total` counts; with two or more
    // subsets the last one keeps at least 1 count.
    void SetTotalCounts(int total);
    // Counts of the subsets from min(a, b) up to but not including max(a, b).
    int GetCountsBetweenSubsets(int a, int b) const;
    // The count within its subset of a count in the set, writing the subset
    // index; -1 when the count lies past the set.
    int ConvertCountToSubset(int countInSet, int* subset = nullptr) const;
    int GetCountInSet(int subset, int countInSubset) const;
    bool IsSubsetStart(int countInSet) const;

    // Splits the subset holding the count; the new subset follows it, has
    // the split subset's page settings and becomes current. Returns its
    // index, or 0 when nothing was split.
    int InsertSubsetAtCount(int countInSet);
    // For an index above 0: the subset before takes its counts and becomes
    // current.
    void RemoveSubset(int index);
    // Appends all of the other set's subsets to this one, leaving it empty
    // (a set left so is deleted right after).
    void TakeSubsetsFrom(DrillSet& other);
    // Appends a subset, taking ownership.
    void AppendSubset(Subset* subset);
    // Removes subset `index` from the list without deleting it.
    Subset* ReleaseSubset(int index);
    // Puts a subset in place of subset `index`, returning the one it replaces.
    Subset* ReplaceSubset(int index, Subset* subset);

    // Printed pages: one for the first subset and one for each non-halt
    // subset after it.
    int GetNumberOfPages() const;
    // The subset printed on the page, writing its index; null for a page
    // past the set's pages.
    Subset* GetSubsetForPage(int page, int* subset = nullptr) const;
    // The number of non-halt subsets among subsets 1 up to the index; 0 for
    // an invalid index.
    int GetSubsetLetterIndex(int index) const;

    // The text boxes of a subset (-1: current); subset 0's for an index
    // outside the set, with an error in the log.
    std::vector<DrillTextCtrlObj>& GetTextCtrlList(int index = -1);

    // ------------------------------------------------------------ forms of the current subset
    // Names the form after the set list's current set and subset, numbered
    // one above the subset's last form, and appends it; selects it when asked.
    void AddForm(const FormPtr& form, bool select);
    void RemoveForm(const wxString& name);
    void DeleteSelectedForms();
    // Deselects every selected form but the one of that name.
    void DeSelectAllForms(const wxString& keep);
    FormPtr GetFormByName(const wxString& name) const;
    FormPtr GetHighlightedForm() const;
    bool IsAnyFormHighlighted() const;
    bool IsAnyFormSelected() const;
    void SelectFormsInRect(const WidgetExpand& box, FormPod& pod) const;
    void RemovePerformerFromFormByName(const wxString& formName, const wxString& performerName);
    // Replaces the arc of that name by a line through its end points that
    // takes its performers; the new line, or empty.
    FormPtr ConvertForm(const wxString& name);
    // Renames the forms of every subset after the set number.
    void AdjustFormNames(int set);
    // The forms of the current subset, each under its index as picking name.
    void DrawForms(unsigned int renderMode);
    // Triangles over the members of the current subset's two focus groups
    // (an instrument or a group of the subset), in the render pass only.
    void DrawFocusMarkers(unsigned int renderMode);

    // The page settings and arrows of the current subset.
    VECTOR2& GetPrintOrigin();
    void SetPrintOrigin(const VECTOR2& origin);
    double GetPrintUserScaleX() const;
    double GetPrintUserScaleY() const;
    void SetPrintUserScale(double x, double y);
    std::vector<boost::shared_ptr<Bezier>>& GetPrintArrows();

    // Appends one set object; index is the set's index from 0, firstSet and
    // lastSet the exported range (set numbers from 1).
    void EmitJsonRapid(rapidjson::Value& array, int index, rapidjson::MemoryPoolAllocator<>& allocator, int firstSet,
                       int lastSet) const;
    // Shapes a set holding a single subset from a set object: its subsets'
    // counts and its tempo. The subsets' contents are read afterwards.
    void ImportJsonRapid(const rapidjson::Value& object);
    // The subsets' counts from "subsets"; false when it is not an array.
    static bool ReadSubsetCounts(const rapidjson::Value& object, std::vector<int>& counts);

private:
    int currentSubset = 0;
    int savedSubset = 0;
    std::vector<Subset*> _subsetList;
    float tempo = 160.0f;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(DrillSet, 1)
