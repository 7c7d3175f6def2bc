/*
 * Fills a performer's text fields from the members of one JSON object, all through one helper, and
 * writes them to the debug log.
 */
#include "performers/PerformerMetadata.h"

#include <wx/log.h>

namespace
{
void ReadMetadataString(const rapidjson::Value& json, const char* key, wxString& field)
{
    const auto found = json.FindMember(key);
    // The length goes along with the bytes, so a zero character inside the text doesn't end it
    // early.
    if (found != json.MemberEnd() && found->value.IsString())
        field = wxString::FromUTF8(found->value.GetString(), found->value.GetStringLength());
}
} // namespace

PerformerMetadata::PerformerMetadata(const rapidjson::Value& json)
{
    ImportJsonRapid(json);
}

void PerformerMetadata::ImportJsonRapid(const rapidjson::Value& json)
{
    // FindMember needs an object, so a value of another type is left unread.
    if (!json.IsObject())
        return;
    ReadMetadataString(json, "type", type);
    ReadMetadataString(json, "id", id);
    ReadMetadataString(json, "name", name);
    ReadMetadataString(json, "tag", tag);
    ReadMetadataString(json, "instrument", instrument);
    ReadMetadataString(json, "chair", chair);
    ReadMetadataString(json, "marker", marker);
}

void PerformerMetadata::Log() const
{
    wxLogDebug("type: %s\nid: %s\nname: %s\ntag: %s\ninstrument: %s\nchair: %s\nmarker: %s\n", type, id, name, tag,
               instrument, chair, marker);
}
