#pragma once
// The props tool: creates and edits the props that stand on the field. Every
// prop is carried by a performer, its carrier, whose position and upper-body
// facing place and turn it at every count. The tool works on the carriers
// among the selected performers: it keeps which of them is current, draws
// them with coloured outlines, follows the current one with the field camera
// and runs the editing commands of its panel. In multi mode the parts of one
// combined prop are edited: the tool takes the mouse, a click picks a part
// and a drag moves it or turns it with an on-field rotate handle.
//
// The state and the commands live here, so that they run without the panel
// (ToolPrPanel), which holds the controls. The implementation is split:
// ToolProps.cpp (the tool, drawing, picks, camera), ToolPropsSelection.cpp
// (the selected props) and ToolPropsCommands.cpp (the edits and files).

#include "core/ToolIds.h"
#include "core/Vector.h"
#include "core/WidgetRotate.h"
#include "tools/framework/Tool.h"

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class Performer;
class PerformerGroup;
class Prop;
class PropBase;
class ToolPrPanel;
class UndoAction;

class ToolProps : public Tool
{
public:
    static constexpr int kToolId = toolid::kProps;
    // What a merging edit changes (AddPropUndo).
    enum SizeKind
    {
        kWidth = 1,
        kHeight = 2,
        kDepth = 3
    };

    ToolProps();
    ~ToolProps() override;

    ToolPanel* CreateToolPanel(wxWindow* frame) override;
    void Draw(unsigned int renderMode) override;
    // In multi mode the click goes on to picking (false); otherwise it is
    // taken (true). Only called while the tool takes the mouse.
    bool OnMouseDown(const VECTOR3& fieldPosition) override;
    void OnMouseMotion(const VECTOR3& fieldPosition) override;
    void SetHits(int count, const int* names) override;
    bool IsMouseExclusive() const override { return multiMode; }
    // The panel's refresh; without a panel the selection and the camera
    // follow are brought up to date all the same.
    void UpdateToolDisplay() override;

    // ---- the selected props (ToolPropsSelection.cpp)
    // Rebuilds the selected carriers from the performer selection (not in
    // multi mode, where the selection is frozen).
    void RefreshSelection();
    void SetSelectedDrawnInEnsemble(bool drawn);
    // The current carrier, when it still exists; empty otherwise.
    boost::shared_ptr<Performer> GetCurrentPerformer() const;
    wxString GetCurrentPerformerName() const;
    // With whole, the current carrier's prop; otherwise, in multi mode, its
    // current part.
    PropBase* GetCurrentPropBase(bool whole) const;
    Prop* GetCurrentProp(bool whole) const;
    std::vector<PropBase*> GetSelectedPropBases() const;
    std::vector<Prop*> GetSelectedProps() const;
    // The first single prop from the current carrier on, wrapping round.
    Prop* FindFirstSingleProp() const;
    bool AllSelectedAreModels() const;
    bool AllSelectedAreCombined() const;
    // "->" and "<-": the next or previous carrier, or part in multi mode.
    void OnButtonNext();
    void OnButtonPrevious();
    void SetCurrentPart(unsigned int part);
    // The carrier i of the selected props, when it still exists.
    boost::shared_ptr<Performer> GetSelectedCarrier(int index) const;
    const PerformerGroup& GetSelectedGroup() const { return *selectedProps; }
    bool IsCurrentPropPerformer(const wxString& name) const;

    // ---- the field camera (ToolProps.cpp)
    // Follows the current carrier from a pushed, locked perspective view, or
    // gives the camera back when no prop is current.
    void FollowCurrentCarrier();
    void ReleaseCamera();
    bool IsCameraFollowing() const { return cameraFollowing; }

    // ---- multi mode (ToolProps.cpp)
    // False, with nothing changed, when asked to enter without a combined
    // current prop.
    bool SetMultiMode(bool on);
    void CentreWidgetOnPart();
    bool HasWidgetHit() const { return _hits.size() > 2; }
    const WidgetRotate& GetRotateWidget() const { return rotateWidget; }

    // ---- the commands (ToolPropsCommands.cpp); each redraws the views
    // A carrier at the field's origin with a new box, or a copy of the
    // current prop, made the only selected performer; recorded for undo.
    boost::shared_ptr<Performer> CreateProp(bool duplicate);
    // In multi mode, removes the current part; otherwise asks, then deletes
    // the current carrier with its drill. Recorded for undo.
    void OnButtonDelete();
    // Merges the other selected props into the current carrier's, keeping
    // where each stood; their carriers and drill go. One undo step.
    void Combine();
    void SetStanding(bool standable);
    void SetPropType(int type);
    void SetModel(const wxString& name);
    // A dimension in feet: width, height or depth. Changes of one dimension
    // in a row are one undo step.
    void SetDimension(SizeKind kind, double feet);
    void SetColour(const VECTOR3& colour);
    void SetTextureEnabled(int slot, bool enabled);
    void LoadTexture(int slot, const wxString& path);
    // Asks for a prop file and puts its prop on the current carrier (a new
    // one when there is none), recorded for undo; a file that cannot be read
    // is reported and changes nothing.
    void OnButtonLoadProp();
    // Asks for a file and writes the current prop to it; refused without one.
    void OnButtonSaveProp();
    // Puts the prop on the current carrier as Load does; false without one.
    bool ReplaceCurrentProp(std::unique_ptr<PropBase> prop);

    // Records the state before an edit. With merge, nothing is recorded while
    // the last merging record of the same kind is still the newest record.
    void AddPropUndo(bool forSelection, bool merge, int kind);
    // The record of the selected carriers' props (or the current carrier's
    // whole prop); null without a current carrier.
    std::unique_ptr<UndoAction> MakePropUndo(bool forSelection) const;

    // The standard size of a 3D model of the name; other names keep the size.
    static void SetModelDimensions(Prop& prop, const wxString& modelName);
    // A field point in the frame of a carrier standing at base facing the
    // angle (degrees), z 0.
    static VECTOR3 LocalPoint(const VECTOR3& field, const VECTOR3& base, float facing);
    // A performer's upper-body facing at the current count.
    static float Facing(Performer& performer);

    int currentIndex = 0;
    unsigned int currentPart = 0;
    bool multiMode = false;

    // Redraws the main frame's views.
    void RedrawViews() const;

private:
    void prv_UpdatePanel();
    void prv_ForEachSelectedSingle(const std::function<void(Prop&)>& change);

    ToolPrPanel* panel = nullptr;
    WidgetRotate rotateWidget{0.0};
    std::unique_ptr<PerformerGroup> selectedProps;
    bool cameraFollowing = false;
    // The record of the last merging edit, known by its serial number.
    std::uint64_t lastUndoGroup = 0;
    int lastUndoKind = 0;
};
