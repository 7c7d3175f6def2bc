#pragma once
// The core models of model props: one per configuration file, loaded at the
// first prop of that model and shared by every prop of it, as the figures of
// one kind share their kind's. A core model goes with the last prop that
// holds it.

#include <wx/string.h>

#include <memory>

class CalCoreModel;

class PropModels
{
public:
    // The core model of the configuration file (relative to the working
    // folder, or absolute); null when it does not load or has no mesh.
    static std::shared_ptr<CalCoreModel> Get(const wxString& path);
    // A core model of the file shared with no prop: for one whose
    // materials its holder changes.
    static std::shared_ptr<CalCoreModel> Load(const wxString& path);
};
