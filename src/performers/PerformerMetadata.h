#pragma once
// The descriptive data of one performer of an ensemble listing: its type, id,
// name, tag, instrument, chair and marker (without extension).

#include <wx/string.h>

class PerformerMetadata
{
public:
    wxString type;
    wxString id;
    wxString name;
    wxString tag;
    wxString instrument;
    wxString chair;
    wxString marker;
};
