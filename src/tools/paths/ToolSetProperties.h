#pragma once
// The set properties tool: reads and edits the current set and its current
// subset (counts, tempo, set or subset, rehearsal mark, measures, halt,
// focus, notes) and the production's first rehearsal letter. The edits that
// change the drill's structure or time are recorded for undo first; so is
// the page for the subset's own properties, typing into one field being one
// step per burst. The first rehearsal letter only marks the drill changed.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"
#include "undo/UndoBurst.h"

#include <wx/arrstr.h>
#include <wx/string.h>

class ProductionSegment;
class Subset;

// What the panel shows after a refresh.
struct SetPropertiesDisplay
{
    wxString setLabel;
    bool previous = true;
    bool next = true;
    // On the last set the spins keep what they showed.
    bool countsEnabled = false;
    int counts = 1;
    bool tempoEnabled = false;
    int tempo = 120;
    int startingLetter = 0; // 0 for 'A'
    bool rehearsalMark = false;
    wxString rehearsalCaption;
    bool overrideEnabled = false;
    wxString overrideText;
    wxString measures;
    bool haltEnabled = false;
    bool halt = false;
    bool isSubset = false;
    bool setTypeEnabled = true;
    wxString notes;
    wxArrayString focusChoices;
    wxString focus1;
    wxString focus2;
};

class ToolSetProperties : public Tool
{
public:
    static constexpr int kToolId = toolid::kSetProperties;
    // The tempo spin's bounds; the set list keeps at most 300, so a larger
    // tempo is stored, and shown at the next refresh, as 300.
    static constexpr int kMinTempo = 40;
    static constexpr int kMaxTypedTempo = 500;

    ToolSetProperties();
    ToolPanel* CreateToolPanel(wxWindow* parent) override;

    SetPropertiesDisplay Refresh() const;
    // The focus choices: the current subset's groups, the instruments, then
    // "None".
    static wxArrayString FocusChoices();

    void GoToPreviousSubset();
    void GoToNextSubset();
    void SetStartingLetter(char letter);
    void SetRehearsalMark(bool on);
    // Empty text removes the override.
    void SetOverride(const wxString& text);
    void SetMeasures(const wxString& text);
    void SetHalt(bool halt);
    // Recorded for undo; the motion follows the new counts, and again on
    // undo.
    void SetCounts(int counts);
    void SetTempo(int bpm);
    // The current subset becomes a set of its own (not the first subset).
    void MakeSet();
    // The current set joins the set before it (not set 1 nor the last).
    void MakeSubset();
    void SetFocus(int which, const wxString& name);
    void SetNotes(const wxString& text);

private:
    static ProductionSegment* prv_Segment();
    // Records the current subset before a change of one of its properties
    // and hands it back; null without one. A typed property continues the
    // burst of the same field on the same subset.
    Subset* prv_RecordSubset(const char* property, bool typed);

    UndoBurst _burst;
};
