#pragma once
// A name with what a lookup by that name found. Drawing looks up every
// performer's marker and model every frame; kept here, the target is had
// without comparing a name. A new name forgets the target found; so does any
// change to the place looked in, as each change gives that place a generation
// number that no state had before.

#include <wx/string.h>

// A generation number that no one was given before.
unsigned NewNameLookupGeneration();

template <class Target>
class NameLookup
{
public:
    explicit NameLookup(const wxString& name) : _name(name) {}
    NameLookup& operator=(const wxString& name)
    {
        _name = name;
        _target = nullptr;
        _generation = 0;
        return *this;
    }

    const wxString& GetName() const { return _name; }
    operator const wxString&() const { return _name; }

    // The target kept for the name while the place looked in is of that
    // generation (null for a name it lacks); otherwise `find(name)`'s, kept
    // under the generation as it stands after the search, which may renew it.
    template <class Find>
    Target* Get(const unsigned& generation, Find&& find) const
    {
        if (_generation != 0 && _generation == generation)
            return _target;
        Target* target = find(_name);
        _generation = generation;
        _target = target;
        return target;
    }

    static unsigned NewGeneration() { return NewNameLookupGeneration(); }

private:
    wxString _name;
    mutable Target* _target = nullptr;
    // 0: nothing found yet.
    mutable unsigned _generation = 0;
};
