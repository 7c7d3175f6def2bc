#pragma once
// The character models of the field scene: one model group per model name,
// created on first use, and the current model instance that the animation
// operations act on. The field scene (Gui) is the model control.

#include "models/ModelName.h"

#include <wx/string.h>

#include <map>
#include <memory>

class ModelGroup;

class ModelControl
{
public:
    ModelControl();
    virtual ~ModelControl();

    // The group of that model name, made on first use.
    ModelGroup* GetModelGroup(const wxString& name);
    // A new instance of the named group; its index.
    int NewModelSetInstance(const wxString& name);
    // Makes that instance of the named model current.
    void SetCurrentModel(const wxString& name, int instance);
    // The same, the group found kept with the name while the groups stand.
    void SetCurrentModel(const ModelName& name, int instance);
    ModelGroup* GetCurrentModelGroup() const { return _current; }
    // Upper-body animations of the current instance.
    void SetAnimationUpper(int poseCode, float fade);
    void SetAnimationUpperByName(const wxString& name, float fade);
    // The walk blend of the current instance (motion code, blend ratio, fade
    // seconds, direction of travel relative to the body in degrees).
    void SetMotionBlend(int code, float ratio, float fade, float direction);
    void SetAnimationLower(const wxString& name, float fade);
    // Makes the instance current and gives it the equipment number.
    void SetModelEquipment(const wxString& name, int instance, int equipment);
    void SetModelEquipment(const ModelName& name, int instance, int equipment);
    // Advances the current instance's animation of a part (15: both).
    void UpdateModel(int part, float seconds);
    // Draws a part of the current instance turned by the angle (degrees).
    void RenderModel(int part, float angle);
    // Renders the current instance's upper-body or lower-body model.
    void RenderCurrentModelTop(bool lighting);
    void RenderCurrentModelBottom(bool lighting);
    // Advances the animations of every model set.
    void UpdateModels(float seconds);
    // Forgets every model group.
    void ClearModels();

private:
    std::map<wxString, std::unique_ptr<ModelGroup>> _groups;
    ModelGroup* _current = nullptr;
    // Renewed whenever groups are forgotten.
    unsigned _generation;
};
