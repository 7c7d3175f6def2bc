#pragma once
// The performer editor: the properties of the selected performers that do
// not change over the drill. One performer at a time, the current individual
// performer (an index into the selection, stepped by the arrow buttons),
// takes the name and label typed for it; every selected performer takes the
// chair, relative ability, marker style and marker colour chosen, and those
// of the current performer's model type take the primary equipment and base
// uniform. Each change is one undo step; a burst of typing in one field for
// one performer is one step. The tool marks the current performer on the
// field with a white diamond.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"
#include "undo/UAPerformerProperty.h"
#include "undo/UndoBurst.h"

#include <boost/shared_ptr.hpp>
#include <wx/arrstr.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <vector>

class EquipmentTexture;
class Performer;
class PerformerGroup;

// What the panel shows of the current performer and its model type.
struct PerformerEditorDisplay
{
    // Something is selected: both sections are enabled.
    bool enabled = false;
    wxString name;
    wxString label;
    // Index into the chair choice; -1 keeps the choice as it is.
    int chair = -1;
    int ability = 0;
    wxString marker;
    wxColour colour;
    // The uniforms of the current performer's model type, and its own.
    wxArrayString uniforms;
    wxString baseUniform;
    // The equipment of the model type, and the performer's primary one.
    std::vector<const EquipmentTexture*> equipment;
    wxString instrument;
};

class ToolPerformerEditor : public Tool
{
public:
    static constexpr int kToolId = toolid::kPerformerEditor;
    // The relative abilities run from 0 (unknown) to 5 (strong).
    static constexpr int kMaxAbility = 5;

    ToolPerformerEditor();
    ToolPanel* CreateToolPanel(wxWindow* frame) override;
    void Draw(unsigned int renderMode) override;

    // ---- The current individual performer
    int GetCurrent() const { return _current; }
    // The current performer; empty unless 0 <= current < the number
    // selected.
    boost::shared_ptr<Performer> GetCurrentPerformer() const;
    // Steps back (forward) through the selection, wrapping at its ends;
    // without a selection the current becomes -1.
    void Previous();
    void Next();
    // Puts the current index back within the selection (0 when it was
    // outside, -1 without a selection) and reads what the panel shows.
    PerformerEditorDisplay Refresh();

    // ---- The current performer's name and label text: typing. Each call
    // is one keystroke's text; nothing without a current performer.
    void SetName(const wxString& name);
    void SetLabel(const wxString& label);
    // The typing in a field ended (it lost the focus): the next keystroke
    // begins another undo step.
    void EndTyping() { _typing.End(); }

    // ---- The selection. Each returns whether anything changed; a change is
    // one undo step.
    bool SetChair(int index);
    bool SetRelativeAbility(int ability);
    bool SetMarker(const wxString& marker);
    bool SetColour(const wxColour& colour);
    // Only the performers of the current performer's model type.
    bool SetInstrument(const wxString& name);
    // Only the performers of the current performer's model type, and only
    // when their kind can load the uniform; otherwise the user is told and
    // nothing changes.
    bool SetBaseUniform(const wxString& name);

private:
    using Property = UAPerformerProperty::Property;

    static PerformerGroup* prv_Selection();
    // Writes the value to every selected performer (of the current
    // performer's model type with sameModelType) that holds another one,
    // recording them as one undo step.
    bool prv_SetForSelection(Property property, const UAPerformerProperty::Value& value, bool sameModelType);
    void prv_Type(Property property, const UAPerformerProperty::Value& value);

    int _current = -1;
    UndoBurst _typing;
};
