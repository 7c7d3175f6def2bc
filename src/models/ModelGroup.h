#pragma once
// The character models of one model name ("James" musicians, "Sally" guard):
// one model set instance per performer, each dressed in a uniform, and the
// animations the group plays on its current instance.

#include <wx/string.h>

#include <map>
#include <vector>

class ModelGroup
{
public:
    explicit ModelGroup(const wxString& name) : _name(name) {}

    const wxString& GetName() const { return _name; }

    // A new instance; its index.
    int NewModelSetInstance();
    // Deletes the instance; later instances move down by one.
    void DeleteModelSetInstance(int index);
    int GetNumberOfInstances() const { return static_cast<int>(_uniforms.size()); }
    void SetCurrentInstance(int index) { _current = index; }
    int GetCurrentInstance() const { return _current; }

    // Dresses the instance in the named uniform.
    void SetUniformByName(int instance, const wxString& uniform);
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

private:
    wxString _name;
    std::vector<wxString> _uniforms;
    std::map<wxString, wxString> _uniformPaths;
    int _current = -1;
    int _upperPose = 0;
    wxString _upperAnimation;
    int _upperStarts = 0;
};
