#pragma once
// One person of an ensemble listing as read from JSON: type ("musician" or
// "guard"), id, name, tag, instrument, chair and marker (without extension).
// The field names are the JSON keys.

#include <rapidjson/document.h>
#include <wx/string.h>

class PerformerMetadata
{
public:
    PerformerMetadata() = default;
    explicit PerformerMetadata(const rapidjson::Value& json);

    // Each key present as a string sets its field; others leave it as it is.
    void ImportJsonRapid(const rapidjson::Value& json);
    void Log() const;

    wxString type;
    wxString id;
    wxString name;
    wxString tag;
    wxString instrument;
    wxString chair;
    wxString marker;
};
