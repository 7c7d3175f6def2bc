#pragma once
// The character models of one model name ("James" musicians, "Sally" guard):
// one model set instance per performer, each dressed in a uniform, and the
// animation state the group has set on each instance: the walk blend, the
// lower- and upper-body animations, equipment, and how each part was last
// drawn.
//
// The kind's data: its parts list ("ModelParts.cfg"), its two Cal3D core
// models (upper body from "<folder>Top.cfg", lower body from
// "<folder>Bottom.cfg"), the lower-body animations every kind shares and the
// equipment animations of its equipment parts. Once they are loaded, every
// new instance is also a model set of two character models on them; until
// then the state above is all an instance holds.

#include "core/Vector.h"
#include "models/CoreModelPtr.h"
#include "models/ModelAnimation.h"

#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CalCoreModel;
class LoadedUniforms;
class ModelPart;
class ModelSet;
class Uniform;
class UniformPart;
class UniformProfiles;
class wxFileName;

// What one model set instance shows.
struct ModelInstanceState
{
    wxString uniform;
    // The uniform's name as UTF-8 bytes, as count events hold it.
    std::string uniformBytes;
    // Walk blend: motion code, blend ratio, fade time and the direction of
    // travel relative to the body; blendChanges counts the changes.
    int motionCode = 0;
    float blendRatio = 0.0f;
    float blendFade = 0.0f;
    float direction = 0.0f;
    int blendChanges = 0;
    wxString lowerAnimation;
    float lowerFade = 0.0f;
    int equipment = 0;
    wxString equipmentTexture;
    // Seconds the animations of each part have advanced, scaled by the
    // time factor of the instance's animation mixers.
    float animationTime = 0.0f;
    float timeFactor = 1.0f;
    // The last drawing: its angle about the vertical per part (913 lower,
    // 912 upper, 0 the whole simple model), the number of draws, the material
    // colour of the simple model and the upper part's offset.
    std::map<int, float> drawnAngles;
    int draws = 0;
    VECTOR4 materialColour;
    VECTOR3 upperOffset;
    // Renders of the upper-body and lower-body models, and whether the last
    // one was lit.
    int topRenders = 0;
    int bottomRenders = 0;
    bool lit = true;
};

class ModelGroup
{
public:
    // Part codes of a model set.
    static constexpr int kUpperPart = 912;
    static constexpr int kLowerPart = 913;
    static constexpr int kBothParts = 15;

    explicit ModelGroup(const wxString& name);
    ~ModelGroup();
    ModelGroup(const ModelGroup&) = delete;
    ModelGroup& operator=(const ModelGroup&) = delete;

    const wxString& GetName() const { return _name; }

    // A new instance; its index.
    int NewModelSetInstance();
    // Deletes the instance; later instances move down by one.
    void DeleteModelSetInstance(int index);
    // Deletes the instances at the indices (as they stand before any goes,
    // in ascending order) in one pass; the rest
    // keep their order.
    void DeleteModelSetInstances(const std::vector<int>& indices);
    int GetNumberOfInstances() const { return static_cast<int>(_instances.size()); }
    void SetCurrentInstance(int index) { _current = index; }
    int GetCurrentInstance() const { return _current; }
    // The state of an instance; null for an index the group does not have.
    const ModelInstanceState* GetInstanceState(int instance) const;

    // Dresses the instance in the named uniform.
    void SetUniformByName(int instance, const wxString& uniform);
    // The same for a name in UTF-8; converted only when it changes, as the
    // drawing of every frame dresses every instance.
    void SetUniformByName(int instance, const std::string& uniform);
    wxString GetUniform(int instance) const;

    // ---- Uniform profiles: one record per ".uni" file of the kind's folder
    // in the user's Uniforms folder (UniformProfiles).
    static std::unique_ptr<Uniform> LoadUniformProfile(const wxFileName& file);
    // Lists the profiles again; the group's construction does it first.
    void LoadUniformProfiles();
    static bool RenameUniformInProfile(const wxString& path, const wxString& oldName, const wxString& newName);
    Uniform* GetUniformProfileByName(const wxString& name) const;
    void ClearUniformProfiles();
    // The profile records, in the folder's name order.
    const std::vector<std::unique_ptr<Uniform>>& GetUniformList() const;
    // The profile file name (no folder) of the named uniform, as drills
    // store it; empty when the group has no such uniform.
    wxString GetUniformFileName(const wxString& name) const;

    // ---- Uniforms loaded in full onto the core models (LoadedUniforms).
    std::unique_ptr<Uniform> LoadUniform(const wxFileName& profile);
    static int LoadCoreMaterial(CalCoreModel* model, const wxString& folder, const wxString& file,
                                UniformPart* part);
    void LoadDefaultUniform();
    void AddUniform(std::unique_ptr<Uniform> uniform);
    int IndexOfUniformId(int id) const;
    Uniform* GetUniformById(int id) const;
    int GetUniformIdByName(const wxString& name) const;
    bool IsUniformLoaded(const wxString& name) const;
    bool IsUniformFileLoaded(const wxString& fileName) const;
    Uniform* GetUniformByName(const wxString& name);
    // The uniform of the first profile whose file name (no folder) it is.
    Uniform* GetUniformByFileName(const wxString& fileName);
    bool DeleteUniform(int id);
    bool ExportUniform(const wxFileName& target, int id) const;
    // In load order.
    const std::vector<std::unique_ptr<Uniform>>& GetLoadedUniforms() const;

    // The upper-body animation last started on the current instance: a pose
    // code, or a name for a named animation.
    void SetAnimationUpper(int poseCode, float fade);
    void SetAnimationUpperByName(const wxString& name, float fade);
    int GetUpperPose() const { return _upperPose; }
    const wxString& GetUpperAnimationName() const { return _upperAnimation; }
    int GetUpperAnimationStarts() const { return _upperStarts; }

    // Animation and drawing of the current instance; nothing without one.
    void SetMotionBlend(int code, float ratio, float fade, float direction);
    void SetAnimationLower(const wxString& name, float fade);
    void SetEquipment(int equipment);
    void SetEquipmentTexture(const wxString& texture);
    void AdvanceAnimation(int part, float seconds);
    // The time factor of the current instance's animation mixers.
    void SetTimeFactor(float factor);
    void RenderPart(int part, float angle);
    // Renders the current instance's upper-body or lower-body model, lit or
    // not; an index out of range is logged and nothing is drawn.
    void RenderCurrentModelTop(bool lighting);
    void RenderCurrentModelBottom(bool lighting);
    void SetMaterialColour(const VECTOR4& colour);
    void SetUpperOffset(const VECTOR3& offset);
    // Advances every instance's animations.
    void UpdateModels(float seconds);

    // ---- Kind data
    // Reads the parts list "ModelParts.cfg" of the kind folder (its path,
    // without a trailing separator); false when it cannot be opened or has a
    // syntax error (the parts read before it stay).
    bool LoadUniformParts(const wxString& folderPath);
    // The animations of an animation file whose root element has the name;
    // none when it does not read or its root differs.
    static std::shared_ptr<std::vector<ModelAnimation>> LoadAnimationXML(const wxString& path,
                                                                         const wxString& rootName);
    // Loads the animation's file (found in the folder of the path) into the
    // core model and keeps its Cal3D id; false (logged) when it fails.
    bool LoadCallyAnimation(ModelAnimation& animation, CalCoreModel* model, const wxString& path);
    // The lower-body animations of base + folder + "/lowerAnimations.xml".
    void LoadLowerBody(const wxString& base, const wxString& folder);
    // The part meshes and equipment animations of the kind's folder.
    void LoadUpperBody(const wxString& base, const wxString& folder);
    bool LoadEquipmentAnimations(const wxString& folderPath);
    // Loads everything of the kind folder below "data/" in order: the parts
    // list, the lower body and its animations, the upper body and its parts.
    // A kind whose parts list or core model does not load fails as a whole:
    // false, and nothing of it is kept.
    bool LoadModelFiles(const wxString& folder);
    // Scales both core models; nothing may be loaded into them afterwards.
    void ScaleCoreModels(float factor);
    CalCoreModel* GetUpperCoreModel() const { return _upperCoreModel.get(); }
    CalCoreModel* GetLowerCoreModel() const { return _lowerCoreModel.get(); }
    const std::map<wxString, ModelAnimation>& GetLowerAnimations() const { return _lowerAnimations; }
    // The model set of an instance; null for an index the group does not
    // have, or before the core models are loaded.
    ModelSet* GetModelSet(int instance) const;

    // ---- Parts, accessory meshes and material threads
    // Creates the material thread of every core submesh and tells each part
    // where its submesh is; the number of core meshes.
    int CreateMaterialThreads(CalCoreModel* model);
    // The first part of the body-part id gets the mesh and submesh indices;
    // that part, or null.
    ModelPart* SetPartMesh(int coreMeshIndex, int submeshIndex, int bodyPartId);
    // Puts the part's mesh on the current instance's upper body in the
    // part's material set; nothing for a lower-body part (id above 3999).
    void AttachAccessory(ModelPart* part);
    void AttachAccessoryByMesh(const wxString& mesh);
    // Takes the part's mesh off the current instance (lower body for ids
    // above 3999); Cal3D's result.
    bool DetachAccessory(ModelPart* part);
    // Takes off the instance's upper body every mesh a uniform put on: all
    // but the first (the body) whose first submesh's thread is outside the
    // equipment threads 1800-2099.
    void DetachUniformMeshes(int instance);
    const std::vector<std::unique_ptr<ModelPart>>& GetParts() const { return _parts; }
    ModelPart* GetPart(const wxString& name) const;
    ModelPart* GetPartByMesh(const wxString& mesh) const;

private:
    ModelInstanceState* prv_Current();
    // The loaded uniforms, told the core models they load onto.
    LoadedUniforms& prv_Uniforms() const;
    void prv_MakeModelSet();
    // The model set of the index, logged when there is none.
    ModelSet* prv_ModelSet(int instance, const char* caller) const;
    void prv_ForgetKindData();

    wxString _name;
    std::vector<ModelInstanceState> _instances;
    std::unique_ptr<UniformProfiles> _uniformProfiles;
    std::unique_ptr<LoadedUniforms> _loadedUniforms;
    int _current = -1;
    int _upperPose = 0;
    wxString _upperAnimation;
    int _upperStarts = 0;

    std::vector<std::unique_ptr<ModelPart>> _parts;
    std::map<wxString, ModelAnimation> _lowerAnimations;
    CoreModelPtr _upperCoreModel;
    CoreModelPtr _lowerCoreModel;
    std::vector<std::unique_ptr<ModelSet>> _modelSets;
};
