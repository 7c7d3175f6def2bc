#pragma once
// The character models of one model name ("James" musicians, "Sally" guard):
// one model set instance per performer, each dressed in a uniform, and the
// animation state the group has set on each instance: the walk blend, the
// lower- and upper-body animations, equipment, and how each part was last
// drawn. Until the Cal3D models are loaded, the state is all a model set
// holds; drawing records the pose it would draw.

#include "core/Vector.h"

#include <wx/string.h>

#include <map>
#include <string>
#include <vector>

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

    explicit ModelGroup(const wxString& name) : _name(name) {}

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
    // The uniform profiles the group knows, by name, with their stored paths.
    void AddUniformProfile(const wxString& name, const wxString& path);
    // The stored path of the named uniform; empty when the group has none.
    wxString GetUniformPath(const wxString& name) const;
    // The name of the uniform stored at the path; empty when the group has none.
    wxString GetUniformByPath(const wxString& path) const;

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

private:
    ModelInstanceState* prv_Current();

    wxString _name;
    std::vector<ModelInstanceState> _instances;
    std::map<wxString, wxString> _uniformPaths;
    int _current = -1;
    int _upperPose = 0;
    wxString _upperAnimation;
    int _upperStarts = 0;
};
