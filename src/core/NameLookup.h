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

    // The target found for the name in the place of that generation (null
    // for a name it lacks); false when none was found then.
    bool Found(unsigned generation, Target*& target) const
    {
        if (_generation == 0 || _generation != generation)
            return false;
        target = _target;
        return true;
    }
    void Remember(unsigned generation, Target* target) const
    {
        _generation = generation;
        _target = target;
    }

    static unsigned NewGeneration() { return NewNameLookupGeneration(); }

private:
    wxString _name;
    mutable Target* _target = nullptr;
    // 0: nothing found yet.
    mutable unsigned _generation = 0;
};
