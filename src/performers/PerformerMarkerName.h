#pragma once
// A performer's marker by its file name, with the marker the scene found
// under that name (see NameLookup).

#include "core/NameLookup.h"

class PerformerMarker;

class PerformerMarkerName : public NameLookup<PerformerMarker>
{
public:
    using NameLookup::NameLookup;
    PerformerMarkerName& operator=(const wxString& name)
    {
        NameLookup::operator=(name);
        return *this;
    }
};
