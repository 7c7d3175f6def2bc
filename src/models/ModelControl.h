#pragma once
// The character models of the field scene: the model kinds, loaded on first
// demand from their files below "data/" and kept until the control goes;
// the current kind, which the pose, animation, equipment and drawing
// operations act on; and the low-poly marker, one small figure tinted with
// each performer's colour in the simple-model style. The field scene (Gui)
// is the model control.
//
// A kind that does not load whole (its parts list or a core model missing)
// is not kept and the kind current before stays current. Every forwarding
// operation called with no current kind is logged and does nothing.

#include "models/CoreModelPtr.h"
#include "models/ModelName.h"

#include <wx/string.h>

#include <memory>
#include <vector>

class CallyMale;
class EquipmentTexture;
class ModelGroup;
class ModelPart;
class ModelSet;

class ModelControl
{
public:
    // The scale every core model is given (centimetres to field units).
    static constexpr float kModelScale = 0.0033f;

    // A kind name and its folder below "data/".
    struct ModelKind
    {
        wxString name;
        wxString folder;
    };

    ModelControl();
    ~ModelControl();
    ModelControl(const ModelControl&) = delete;
    ModelControl& operator=(const ModelControl&) = delete;

    // The loaded kind of that name, else the kind loaded now; null for a
    // name the kind table lacks or a kind that does not load.
    ModelGroup* GetModelGroup(const wxString& name);
    // Loads the kind (the first load of the program also registers the
    // kind table and loads the marker); the loaded one when it is.
    ModelGroup* NewCoreModel(const wxString& name);
    bool HasModelGroup(const wxString& name) const;
    const ModelKind* FindModelKind(const wxString& name) const;
    void RegisterModelKinds();
    // Deletes every loaded kind; no kind is current.
    void ClearModelGroups();
    const std::vector<std::unique_ptr<ModelGroup>>& GetModelGroups() const { return _groups; }

    ModelGroup* GetCurrentModelGroup() const { return _current; }
    // Makes the kind (loaded when needed) and its set current; an unknown
    // kind leaves none current (logged).
    void SetCurrentModel(const wxString& name, int index);
    // The same, the kind found kept with the name while the kinds stand.
    void SetCurrentModel(const ModelName& name, int index);
    // A new model set of the kind (the first loaded kind for a name that
    // gives none); its index, or -1 when there is no kind at all.
    int NewModelSetInstance(const wxString& name);
    ModelSet* GetCurrentModelSet() const;

    // ---- Parts of the current kind
    const std::vector<std::unique_ptr<ModelPart>>* GetModelParts() const;
    ModelPart* GetPart(const wxString& name) const;
    ModelPart* GetPartByMesh(const wxString& mesh) const;
    void AttachAccessory(ModelPart* part);
    void DetachAccessory(ModelPart* part);

    // ---- Pose, animation and drawing of the current kind's current set
    // The lower-body walk: the heading (the body's facing less the direction
    // of travel, 0 to below 360) weighs the crab cycles of its quadrant.
    void SetMotionBlend(int motionType, float ratio, float fade, float heading);
    // The four weights of a motion type, blend ratio and heading.
    static void MotionBlendWeights(int motionType, float ratio, float heading, float weights[4]);
    void SetAnimationLower(const wxString& name, float fade);
    void SetAnimationUpper(int pose, float fade);
    void SetAnimationUpperByName(const wxString& name, float fade);
    void SetAnimationTime(float time);
    void SetUpperAnimationTime(float time);
    void UpdateAnimation(double seconds, int part);
    void RenderCurrentModelBottom(bool lighting);
    void RenderCurrentModelTop(bool lighting);

    // ---- Equipment of the current kind's current set
    // The equipment list the materials come from (the field scene's).
    void SetEquipmentList(const std::vector<std::unique_ptr<EquipmentTexture>>* list) { _equipmentList = list; }
    // Loads the equipment's material into the kind once, then puts it on.
    void SetEquipment(const wxString& name);
    // The drum set ("James") or flag ("Sally") of that name from its
    // registry; nothing for a name it lacks.
    void SetEquipmentTexture(const wxString& kind, const wxString& texture);

    // ---- The low-poly marker
    // Drawn lit; nothing when it did not load.
    void RenderLowPolyMarker();
    CalCoreModel* GetLowPolyMarkerCoreModel() const { return _markerCoreModel.get(); }

private:
    void prv_LoadMarker();
    const EquipmentTexture* prv_FindEquipment(const wxString& name) const;
    // The current kind; null, logged with the operation, when none is.
    ModelGroup* prv_Current(const char* operation) const;

    ModelGroup* _current = nullptr;
    std::vector<std::unique_ptr<ModelGroup>> _groups;
    std::vector<ModelKind> _kinds;
    CoreModelPtr _markerCoreModel;
    std::unique_ptr<CallyMale> _marker;
    const std::vector<std::unique_ptr<EquipmentTexture>>* _equipmentList = nullptr;
    // Renewed whenever kinds are forgotten.
    unsigned _generation;
};
