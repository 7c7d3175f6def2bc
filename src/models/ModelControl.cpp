/*
 * Loads character model kinds on demand, keeps one of them current and forwards pose, animation,
 * equipment and drawing calls to it. A name is sought among the loaded groups and, when it is not
 * there, goes to NewCoreModel, whose first run also fills the kind table and loads the marker. The
 * groups belong to _groups, while _current is a plain pointer to one of them and is cleared before
 * they are. Callers select a kind and set first; the forwarding operations then reach the group
 * through prv_Current.
 */
#include "models/ModelControl.h"

#include "equipment/DrumSetSingleton.h"
#include "equipment/EquipmentTexture.h"
#include "equipment/FlagSingleton.h"
#include "models/CalCoreModelLoader.h"
#include "models/CallyMale.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"

#include <cal3d/coremodel.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>

#include <wx/log.h>

namespace
{
// Set when the program starts and by every control's destruction: the next
// kind load registers the kind table and loads the marker.
bool gFirstUse = true;
} // namespace

ModelControl::ModelControl() : _generation(ModelName::NewGeneration())
{
    wxLogStatus("ModelControl::ModelControl()");
}

ModelControl::~ModelControl()
{
    wxLogStatus("ModelControl::~ModelControl()");
    // The kind table belongs to the control but this flag to the program: raised again, it lets
    // the next control fill its own empty table at its first load.
    gFirstUse = true;
    ClearModelGroups();
    // The marker goes before the core model it was built on.
    _marker.reset();
    _markerCoreModel.reset();
    _kinds.clear();
}

void ModelControl::RegisterModelKinds()
{
    _kinds.push_back({"James", "Male01"});
    _kinds.push_back({"Sally", "Sally"});
}

// The result points into _kinds, so a later registration may leave it dangling.
const ModelControl::ModelKind* ModelControl::FindModelKind(const wxString& name) const
{
    for (const ModelKind& kind : _kinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

bool ModelControl::HasModelGroup(const wxString& name) const
{
    for (const auto& group : _groups)
        if (group->GetName() == name)
            return true;
    return false;
}

// A failed load leaves _marker null, and later kind loads do not repeat it, since NewCoreModel
// lowers the first-use flag before it calls here.
void ModelControl::prv_LoadMarker()
{
    CalCoreModelLoader loader;
    _markerCoreModel = loader.LoadCalCoreModel("data/LowPolyMarker.cfg");
    if (!_markerCoreModel)
    {
        wxLogError("ModelControl: the low-poly marker data/LowPolyMarker.cfg could not be loaded");
        return;
    }
    _markerCoreModel->scale(kModelScale);
    _marker = std::make_unique<CallyMale>(_markerCoreModel.get(), wxString());
    CalMesh* mesh = _marker->GetCalModel() ? _marker->GetCalModel()->getMesh(0) : nullptr;
    CalSubmesh* submesh = mesh ? mesh->getSubmesh(0) : nullptr;
    if (submesh)
        submesh->setCoreMaterialId(0);
}

// A newly loaded kind becomes current, while one already loaded is returned without touching
// _current. GetModelGroup ends here for a kind not yet loaded, so a plain lookup can change the
// current kind too.
ModelGroup* ModelControl::NewCoreModel(const wxString& name)
{
    wxLogDebug("ModelControl::NewCoreModel");
    if (gFirstUse)
    {
        gFirstUse = false;
        RegisterModelKinds();
        prv_LoadMarker();
    }
    // Looked up after the registration above, since the table is empty until then.
    const ModelKind* kind = FindModelKind(name);
    if (!kind)
        return nullptr;
    for (const auto& group : _groups)
        if (group->GetName() == name)
            return group.get();
    auto group = std::make_unique<ModelGroup>(name);
    // A kind that does not load is not kept, and the current kind stays.
    if (!group->LoadModelFiles(kind->folder))
        return nullptr;
    _current = group.get();
    group->LoadDefaultUniform();
    group->ScaleCoreModels(kModelScale);
    // The group itself does not move when its owner goes into the vector, so _current stays valid.
    _groups.push_back(std::move(group));
    return _current;
}

ModelGroup* ModelControl::GetModelGroup(const wxString& name)
{
    for (const auto& group : _groups)
        if (group->GetName() == name)
            return group.get();
    return NewCoreModel(name);
}

// The new generation makes each ModelName search again instead of using a group kept from before.
// The kind table and the marker stay, so kinds can be loaded again without another registration.
void ModelControl::ClearModelGroups()
{
    _current = nullptr;
    _groups.clear();
    _generation = ModelName::NewGeneration();
}

void ModelControl::SetCurrentModel(const wxString& name, int index)
{
    // Every performer makes its model current several times a frame.
    if (!_current || _current->GetName() != name)
        _current = GetModelGroup(name);
    if (_current)
        _current->SetCurrentModelSet(index);
    else
        wxLogError("ModelControl::SetCurrentModel Model '%s' doesn't exist", name);
}

void ModelControl::SetCurrentModel(const ModelName& name, int index)
{
    // The lambda searches or loads when the name has no group kept for this generation. A null
    // result replaces _current as well.
    _current = name.Get(_generation, [this](const wxString& model) { return GetModelGroup(model); });
    if (_current)
        _current->SetCurrentModelSet(index);
    else
        wxLogError("ModelControl::SetCurrentModel Model '%s' doesn't exist", name.GetName());
}

int ModelControl::NewModelSetInstance(const wxString& name)
{
    ModelGroup* group = GetModelGroup(name);
    if (!group && !_groups.empty())
        group = _groups.front().get();
    // The group found, or the first loaded one in its place, becomes current before its set is
    // made; with no group at all, none is current afterwards.
    _current = group;
    if (!group)
    {
        wxLogError("ModelControl::NewModelSetInstance no model is loaded for '%s'", name);
        return -1;
    }
    return group->NewModelSetInstance();
}

ModelGroup* ModelControl::prv_Current(const char* operation) const
{
    if (!_current)
        wxLogError("ModelControl::%s no model is current", operation);
    return _current;
}

ModelSet* ModelControl::GetCurrentModelSet() const
{
    ModelGroup* group = prv_Current("GetCurrentModelSet");
    return group ? group->GetCurrentModelSet() : nullptr;
}

// The list belongs to the group, so the pointer must not be kept across ClearModelGroups.
const std::vector<std::unique_ptr<ModelPart>>* ModelControl::GetModelParts() const
{
    ModelGroup* group = prv_Current("GetModelParts");
    return group ? &group->GetParts() : nullptr;
}

ModelPart* ModelControl::GetPart(const wxString& name) const
{
    ModelGroup* group = prv_Current("GetPart");
    return group ? group->GetPart(name) : nullptr;
}

ModelPart* ModelControl::GetPartByMesh(const wxString& mesh) const
{
    ModelGroup* group = prv_Current("GetPartByMesh");
    return group ? group->GetPartByMesh(mesh) : nullptr;
}

void ModelControl::AttachAccessory(ModelPart* part)
{
    if (ModelGroup* group = prv_Current("AttachAccessory"))
        group->AttachAccessory(part);
}

void ModelControl::DetachAccessory(ModelPart* part)
{
    if (ModelGroup* group = prv_Current("DetachAccessory"))
        group->DetachAccessory(part);
}

// Weights 0 and 1 form the first pair of cycles, 2 and 3 the second, and the ratio divides each
// pair. For the crab types the heading then scales one pair: in the middle of the quadrant both
// have full weight, and towards either edge one falls linearly to 0. Type 1613 with ratio 0.25 and
// heading 330 gives s = 30 / 45 = 0.667 and the weights 0.5, 0.167, 0.75, 0.25, so the four need
// not add up to 1.
void ModelControl::MotionBlendWeights(int motionType, float ratio, float heading, float weights[4])
{
    weights[0] = 1.0f - ratio;
    weights[1] = ratio;
    weights[2] = 0.0f;
    weights[3] = 0.0f;
    const float h = heading;
    bool firstPair = false;
    float s = 1.0f;
    // Each range of types expects a heading in its own quadrant, here 270 to 360. Nothing clamps s
    // outside it: heading 0 would give (0 - 270) / 45 = -6.
    if (motionType >= 1613 && motionType <= 1615)
    {
        firstPair = h > 315.0f;
        s = firstPair ? (360.0f - h) / 45.0f : (h - 270.0f) / 45.0f;
    }
    else if (motionType >= 1616 && motionType <= 1618)
    {
        // Quadrant 0 to 90: heading 30 scales the first pair by 0.667, heading 60 the second pair
        // by 0.667.
        firstPair = h < 45.0f;
        s = firstPair ? h / 45.0f : (90.0f - h) / 45.0f;
    }
    else if (motionType >= 1623 && motionType <= 1625)
    {
        // Quadrant 180 to 270: at exactly 225 the second pair is chosen with s = 1, so there is no
        // jump where the pairs change over.
        firstPair = h < 225.0f;
        s = firstPair ? (h - 180.0f) / 45.0f : (270.0f - h) / 45.0f;
    }
    else if (motionType >= 1626 && motionType <= 1628)
    {
        // Quadrant 90 to 180, with the first pair fading towards 180: heading 170 scales it by 10
        // / 45 = 0.222.
        firstPair = h > 135.0f;
        s = firstPair ? (180.0f - h) / 45.0f : (h - 90.0f) / 45.0f;
    }
    else
        return;
    // Types outside the four ranges have returned with the second pair at 0; here it gets the same
    // split as the first before one of them is scaled.
    weights[2] = 1.0f - ratio;
    weights[3] = ratio;
    float* pair = firstPair ? weights : weights + 2;
    pair[0] *= s;
    pair[1] *= s;
}

void ModelControl::SetMotionBlend(int motionType, float ratio, float fade, float heading)
{
    ModelGroup* group = prv_Current("SetMotionBlend");
    if (!group)
        return;
    float w[4];
    MotionBlendWeights(motionType, ratio, heading, w);
    group->SetMotionBlend(w[0], w[1], w[2], w[3], motionType, fade);
}

void ModelControl::SetAnimationLower(const wxString& name, float fade)
{
    if (ModelGroup* group = prv_Current("SetAnimationLower"))
        group->SetAnimationLower(name, fade);
}

void ModelControl::SetAnimationUpper(int pose, float fade)
{
    if (ModelGroup* group = prv_Current("SetAnimationUpper"))
        group->SetAnimationUpper(pose, fade);
}

void ModelControl::SetAnimationUpperByName(const wxString& name, float fade)
{
    if (ModelGroup* group = prv_Current("SetAnimationUpperByName"))
        group->SetAnimationUpperByName(name, fade);
}

void ModelControl::SetAnimationTime(float time)
{
    if (ModelGroup* group = prv_Current("SetAnimationTime"))
        group->SetAnimationTime(time);
}

void ModelControl::SetUpperAnimationTime(float time)
{
    if (ModelGroup* group = prv_Current("SetUpperAnimationTime"))
        group->SetUpperAnimationTime(time);
}

void ModelControl::UpdateAnimation(double seconds, int part)
{
    if (ModelGroup* group = prv_Current("UpdateAnimation"))
        group->UpdateAnimation(seconds, part);
}

void ModelControl::RenderCurrentModelBottom(bool lighting)
{
    if (ModelGroup* group = prv_Current("RenderCurrentModelBottom"))
        group->RenderCurrentModelBottom(lighting);
}

void ModelControl::RenderCurrentModelTop(bool lighting)
{
    if (ModelGroup* group = prv_Current("RenderCurrentModelTop"))
        group->RenderCurrentModelTop(lighting);
}

// The list is borrowed through SetEquipmentList and must outlive its use here. Of entries with the
// same name the first is taken.
const EquipmentTexture* ModelControl::prv_FindEquipment(const wxString& name) const
{
    if (_equipmentList)
        for (const auto& entry : *_equipmentList)
            if (entry->name == name)
                return entry.get();
    return nullptr;
}

void ModelControl::SetEquipment(const wxString& name)
{
    ModelGroup* group = prv_Current("SetEquipment");
    if (!group)
        return;
    // A name without an entry, or without a part in this kind, skips the loading but is still
    // passed to the group at the end.
    const EquipmentTexture* entry = prv_FindEquipment(name);
    ModelPart* part = entry ? group->GetPart(entry->name) : nullptr;
    // An id of -1 means no material is loaded yet. A failed load leaves it at -1, so the next call
    // tries again.
    if (part && part->materialId == -1)
    {
        // The path is split at its last slash: "a/b/c.xrf" gives the folder "a/b/" and the file
        // "c.xrf".
        const int slash = entry->materialPath.Find('/', true);
        const wxString folder = (slash == wxNOT_FOUND ? wxString() : entry->materialPath.Left(slash)) + "/";
        const wxString file = slash == wxNOT_FOUND ? entry->materialPath : entry->materialPath.Mid(slash + 1);
        wxLogDebug("ModelControl::SetEquipment: EqT->_name=%s", entry->name);
        CalCoreModel* upper = group->GetUpperCoreModel();
        part->materialId = ModelGroup::LoadCoreMaterial(upper, folder, file, nullptr);
        if (part->materialId != -1)
            upper->setCoreMaterialId(part->bodyPartId, 0, part->materialId);
        // The pole is a mesh of its own, 2000, with a separate material file in the flag's folder;
        // it is loaded only along with the flag's material.
        if (entry->name == "Flag")
        {
            const int pole = ModelGroup::LoadCoreMaterial(upper, folder, "guardFlagPole_material.xrf", nullptr);
            if (pole != -1)
                upper->setCoreMaterialId(2000, 0, pole);
        }
    }
    group->SetEquipment(name);
}

// The kind only picks the registry to search; what is found goes to the current group, whatever
// that group's name.
void ModelControl::SetEquipmentTexture(const wxString& kind, const wxString& texture)
{
    ModelGroup* group = prv_Current("SetEquipmentTexture");
    if (!group)
        return;
    if (kind == "James")
    {
        if (DrumSet* drumSet = DrumSetSingleton::GetInstance()->GetDrumSet(texture))
            group->SetDrumSet(drumSet, -1);
    }
    else if (kind == "Sally")
    {
        if (Flag* flag = FlagSingleton::GetInstance()->GetFlag(texture))
            group->SetFlag(flag, -1);
    }
}

// Needs no current kind, but draws nothing until the first kind load has brought the marker in.
void ModelControl::RenderLowPolyMarker()
{
    if (_marker)
        _marker->renderMesh(true);
}
