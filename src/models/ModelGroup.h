#pragma once
// The character models of one model kind ("James" musicians, "Sally"
// guard): the kind's data and one model set per performer, each an
// upper-body and a lower-body character model with what the figure wears.
// The kind remembers which of its sets is current; the pose, animation,
// equipment and drawing operations act on that set, and an index the kind
// does not have is logged and does nothing.
//
// The kind's data: its parts list ("ModelParts.cfg"), its two Cal3D core
// models (upper body from "<folder>Top.cfg", lower body from
// "<folder>Bottom.cfg"), the lower-body animations every kind shares, the
// equipment animations of its equipment parts and its uniforms.

#include "models/CoreModelPtr.h"
#include "models/ModelAnimation.h"

#include <wx/string.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CalCoreModel;
class DrumSet;
class Flag;
class LoadedUniforms;
class ModelPart;
class ModelSet;
class Uniform;
class UniformPart;
class UniformProfiles;
class wxFileName;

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

    // ---- Model sets
    // A new model set dressed in the kind's first equipment ("trumpet" for
    // James, "Sally" the sabre and the default flag), standing, made
    // current; its index, or -1 (logged) before the core models are loaded.
    int NewModelSetInstance();
    // Deletes the set; later sets move down by one. An index the kind does
    // not have does nothing.
    void DeleteModelSetInstance(int index);
    // Deletes the sets at the indices (ascending, as they stand before any
    // goes) in one pass; the rest keep their order.
    void DeleteModelSetInstances(const std::vector<int>& indices);
    int GetNumberOfModelSets() const { return static_cast<int>(_modelSets.size()); }
    // The index is not checked here; the operations on the current set do.
    void SetCurrentModelSet(int index) { _current = index; }
    int GetCurrentModelSetIndex() const { return _current; }
    // The current set; null (logged) when the index is out of range.
    ModelSet* GetCurrentModelSet() const;
    // The set of an index; null for an index the kind does not have.
    ModelSet* GetModelSet(int index) const;
    // The index of the set; -1 when the kind does not have it. Indices move
    // whenever a set before them goes (an open lets the performers' sets
    // go): a holder outside the performers keeps its set and finds its
    // index here.
    int IndexOfModelSet(const ModelSet* set) const;

    // ---- Pose and animation of the current set
    // The lower body's cycles of the motion type with the four weights.
    void SetMotionBlend(float w0, float w1, float w2, float w3, int motionType, float fade);
    // A lower-body animation of the kind; "None" or empty stands. True when
    // something changed.
    bool SetAnimationLower(const wxString& name, float fade);
    // An instrument pose (1710 attention, 1711 playing, 1712 pop); the
    // guard's attention plays its equipment's "Set".
    void SetAnimationUpper(int pose, float fade);
    // An equipment animation of the set's equipment part, repeating or once.
    void SetAnimationUpperByName(const wxString& name, float fade);
    // The upper body's mixer time; the lower body's is one second on.
    void SetAnimationTime(float time);
    // The upper body's mixer time alone.
    void SetUpperAnimationTime(float time);
    // Advances the lower body (913), the upper body (912) or both (15).
    void UpdateAnimation(double seconds, int part);
    // The time factor of both halves' mixers.
    void SetTimeFactor(float factor);
    void RenderCurrentModelBottom(bool lighting);
    // The guard's upper half sits a little back and down on her lower half.
    void RenderCurrentModelTop(bool lighting);

    // ---- Equipment and uniforms of a set
    // Puts the equipment part of that name on the current set with its own
    // material.
    void SetEquipment(const wxString& name);
    // The drum set's drum for the worn drum's code (James only); -1 is the
    // current set.
    void SetDrumSet(DrumSet* drumSet, int index);
    // The flag's cloth and pole on the flag meshes (Sally only).
    void SetFlag(Flag* flag, int index);
    // The loaded uniform of that name on the set, which becomes current. A
    // uniform that is not loaded is logged once per name.
    void SetUniformByName(int index, const wxString& name);
    // The same for a name in UTF-8, as count events hold it: converted and
    // looked up only when it differs from the set's last.
    void SetUniformByName(int index, const std::string& name);
    void ApplyUniformById(int index, int id);
    void ApplyUniform(int index, const Uniform& uniform);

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
    // leftOut tells why materials of it were left out; refusal why it was
    // not loaded at all.
    std::unique_ptr<Uniform> LoadUniform(const wxFileName& profile, wxString* leftOut = nullptr,
                                         wxString* refusal = nullptr);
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
    // Releases the materials of a uniform the group does not list (the
    // uniform editor's working copy).
    void ReleaseUniform(const Uniform& uniform);
    // Loads the listed uniform of that name again from its saved profile;
    // every set that wore it wears the new one. False when it is not listed
    // or does not load (the old one then stays).
    bool ReloadUniform(const wxString& name);
    bool ExportUniform(const wxFileName& target, int id) const;
    // In load order.
    const std::vector<std::unique_ptr<Uniform>>& GetLoadedUniforms() const;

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
    // The accessory of the first part with that mesh; nothing when none.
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
    // The loaded uniforms, told the core models they load onto.
    LoadedUniforms& prv_Uniforms() const;
    void prv_SetFlagMaterials(ModelSet& set, const Flag& flag, const ModelPart& part);
    // The model set of the index, logged when there is none.
    ModelSet* prv_ModelSet(int instance, const char* caller) const;
    void prv_ForgetKindData();

    wxString _name;
    std::unique_ptr<UniformProfiles> _uniformProfiles;
    std::unique_ptr<LoadedUniforms> _loadedUniforms;
    int _current = 0;

    std::vector<std::unique_ptr<ModelPart>> _parts;
    std::map<wxString, ModelAnimation> _lowerAnimations;
    CoreModelPtr _upperCoreModel;
    CoreModelPtr _lowerCoreModel;
    std::vector<std::unique_ptr<ModelSet>> _modelSets;
};
