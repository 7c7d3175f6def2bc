#pragma once
// One part of a drill set: a run of counts with what belongs to that part of
// the drill: the page settings and print arrows, rehearsal-mark data,
// musical measures and notes, and the two focus names. A subset may be a
// halt.

#include "core/ArchiveSupport.h"
#include "core/ArchivesFwd.h"
#include "core/Vector.h"
#include "forms/FormTypes.h"
#include "performers/Groups.h"
#include "sets/PerformerFocus.h"

#include <boost/shared_ptr.hpp>
#include <rapidjson/document.h>
#include <wx/string.h>

#include <optional>
#include <string>
#include <vector>

class Bezier;
class DrillTextCtrlObj;
class FormPod;
class WidgetExpand;

class Subset
{
public:
    Subset();
    ~Subset();
    Subset(const Subset&) = delete;
    Subset& operator=(const Subset&) = delete;

    // Makes this subset a deep copy of the other. Forms are duplicated with
    // their performers on their dots: the copy held by an undo action keeps
    // the performers' places, and putting it back into a subset of the drill
    // puts them back on their forms (see the source).
    void CopyFrom(const Subset& other);

    bool IsHalt() const { return isHalt; }
    void SetIsHalt(bool halt) { isHalt = halt; }
    bool HasRehearsalMark() const { return rehearsalMark; }
    void SetRehearsalMark(bool mark) { rehearsalMark = mark; }
    // An override that is present but empty differs from none.
    bool HasRehearsalMarkOverride() const { return rehearsalMarkOverride.has_value(); }
    const wxString& GetRehearsalMarkOverride() const;
    void SetRehearsalMarkOverride(const wxString& text) { rehearsalMarkOverride = text; }
    void ClearRehearsalMarkOverride() { rehearsalMarkOverride.reset(); }
    const wxString& GetMusicalMeasures() const { return musicalMeasures; }
    void SetMusicalMeasures(const wxString& measures) { musicalMeasures = measures; }
    const wxString& GetNotes() const { return notes; }
    void SetNotes(const wxString& text) { notes = text; }

    int GetCounts() const { return counts; }
    void SetCounts(int newCounts) { counts = newCounts; }
    double GetPrintUserScaleX() const { return printUserScaleX; }
    double GetPrintUserScaleY() const { return printUserScaleY; }
    void SetPrintUserScale(double x, double y);
    const VECTOR2& GetPrintOrigin() const { return printOrigin; }
    VECTOR2& GetPrintOrigin() { return printOrigin; }
    void SetPrintOrigin(const VECTOR2& origin) { printOrigin = origin; }
    // The page scale and origin of another subset.
    void CopyPrintSettingsFrom(const Subset& other);

    std::vector<boost::shared_ptr<Bezier>>& GetPrintArrows() { return printArrows; }
    const std::vector<boost::shared_ptr<Bezier>>& GetPrintArrows() const { return printArrows; }
    PerformerFocus& GetPerformerFocus() { return performerFocus; }
    const PerformerFocus& GetPerformerFocus() const { return performerFocus; }

    // Text boxes; AddTextCtrl stores a copy and returns it.
    std::vector<DrillTextCtrlObj>& GetTextCtrls() { return textCtrls; }
    const std::vector<DrillTextCtrlObj>& GetTextCtrls() const { return textCtrls; }
    DrillTextCtrlObj& AddTextCtrl(const DrillTextCtrlObj& box);
    bool DeleteTextCtrl(int id);
    // The first box with the id; null when none.
    DrillTextCtrlObj* GetTextCtrl(int id);

    // Forms in drawing and hit-test order; the index is the picking name.
    std::vector<FormPtr>& GetForms() { return forms; }
    const std::vector<FormPtr>& GetForms() const { return forms; }
    // The first form of exactly that name; empty when none.
    FormPtr GetFormByName(const wxString& name) const;
    // Adds every form whose extent overlaps the box to the pod.
    void SelectFormsInRect(const WidgetExpand& box, FormPod& pod) const;
    // "Form <n> Set <set> Subset <subset>", each form keeping its number.
    void AdjustFormNames(int set, int subset);
    void DeleteForms();

    Groups& GetPerformerGroups() { return performerGroups; }
    const Groups& GetPerformerGroups() const { return performerGroups; }
    // Adds the performers of those names to the group of that name (made
    // when missing); a name without a performer is logged and skipped.
    void ReinstateGroups(const std::vector<std::string>& names, const std::string& groupName);

    void DeleteArrowList();

    // The per-subset groups of the oldest drills (drill version below 0.9),
    // read after their set's tempo.
    template <class Archive>
    void LoadLegacyGroups(Archive& ar);

    // Appends one subset object to the array; index is the subset's index in
    // its set.
    void EmitJsonRapid(rapidjson::Value& array, int index, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Reads into this subset; the counts are set by the set's reader.
    void ImportJsonRapid(const rapidjson::Value& object);
    // The parts of its printed page a subset object gives, as the reader
    // takes them: a page scale, an origin.
    struct PageGiven
    {
        bool scale = false;
        bool origin = false;
    };
    static PageGiven PageGivenBy(const rapidjson::Value& object);

private:
    bool isHalt = false;
    bool rehearsalMark = false;
    std::optional<wxString> rehearsalMarkOverride;
    wxString musicalMeasures;
    wxString notes;
    std::vector<DrillTextCtrlObj> textCtrls;
    std::vector<FormPtr> forms;
    std::vector<boost::shared_ptr<Bezier>> printArrows;
    PerformerFocus performerFocus;
    int counts = 8;
    double printUserScaleX = 0.1;
    double printUserScaleY = 0.1;
    VECTOR2 printOrigin;
    Groups performerGroups;

    template <class Archive>
    void prv_LoadGroups(Archive& ar, const unsigned int version);
    template <class Archive>
    void prv_LoadForms(Archive& ar);
    void prv_SaveForms(srd::archive::OutputArchive& ar) const;
    void prv_CopyFormsFrom(const Subset& other);
    // Whether this subset belongs to a set of the drill.
    bool prv_IsInDrill() const;
    template <class Archive>
    void prv_LoadTextCtrls(Archive& ar);

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(Subset, 7)
