#pragma once
// A drum set: a named package of four drums, the snare, tenor, bass and
// cymbals, read from its package file. The set owns its drums; pointers to
// them stay valid as long as the set.

#include "equipment/Drum.h"

#include <wx/filename.h>
#include <wx/string.h>

class DrumSet
{
public:
    DrumSet();

    wxString GetName() const { return _name; }
    void SetName(const wxString& name) { _name = name; }
    wxString GetCreator() const { return _creator; }
    void SetCreator(const wxString& creator) { _creator = creator; }
    wxFileName GetFileName() const { return _fileName; }
    void SetFileName(const wxFileName& fileName) { _fileName = fileName; }

    bool IsProfileLoaded() const { return _profileLoaded; }
    // The whole package has been read.
    bool IsLoaded() const { return _loaded; }
    bool IsEditable() const { return _editable; }
    void SetEditable(bool editable) { _editable = editable; }

    // The drum of that type name ("Snare", "Tenor", "Bass", "Cymbals",
    // case-sensitive); null, with a warning, for any other text.
    Drum* GetDrum(const wxString& type);

    // Neither loaded nor profile-loaded, and editable.
    void Init();

private:
    wxString _name;
    wxString _creator;
    wxFileName _fileName;
    Drum _snare{"Snare"};
    Drum _tenor{"Tenor"};
    Drum _bass{"Bass"};
    Drum _cymbals{"Cymbals"};
    bool _profileLoaded = false;
    bool _loaded = false;
    bool _editable = true;
};
