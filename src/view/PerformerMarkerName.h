#pragma once
// A performer's marker by its file name, with the marker the scene found
// under that name. Drawing asks for every performer's marker every frame;
// kept here, the marker is had without comparing a name. A new name forgets
// the marker found; so does any change to the scene's markers, as each
// change gives the scene a generation number that no state had before.

#include <wx/string.h>

class PerformerMarker;

class PerformerMarkerName
{
public:
    explicit PerformerMarkerName(const wxString& name) : _name(name) {}
    PerformerMarkerName& operator=(const wxString& name);

    const wxString& GetName() const { return _name; }
    operator const wxString&() const { return _name; }

    // The marker found for the name in the scene's markers of that
    // generation (null for a name they lack); false when none was found then.
    bool Found(unsigned generation, PerformerMarker*& marker) const;
    void Remember(unsigned generation, PerformerMarker* marker) const;

    // A generation number that no one was given before.
    static unsigned NewGeneration();

private:
    wxString _name;
    mutable PerformerMarker* _marker = nullptr;
    // 0: nothing found yet.
    mutable unsigned _generation = 0;
};
