#pragma once
// The character models of the field scene: one model group per model name,
// created on first use, and the current model instance that the animation
// operations act on. The field scene (Gui) is the model control.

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
    ModelGroup* GetCurrentModelGroup() const { return _current; }
    // Upper-body animations of the current instance.
    void SetAnimationUpper(int poseCode, float fade);
    void SetAnimationUpperByName(const wxString& name, float fade);
    // Forgets every model group.
    void ClearModels();

private:
    std::map<wxString, std::unique_ptr<ModelGroup>> _groups;
    ModelGroup* _current = nullptr;
};
