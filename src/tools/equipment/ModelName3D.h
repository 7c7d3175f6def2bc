#pragma once
// The data of an entry of the props tool's model choice: the model's name.

#include <wx/clntdata.h>
#include <wx/string.h>

class ModelName3D : public wxClientData
{
public:
    explicit ModelName3D(const wxString& name) : _name(name) {}
    const wxString& GetName() const { return _name; }

private:
    wxString _name;
};
