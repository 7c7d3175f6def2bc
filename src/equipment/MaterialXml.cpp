/*
 * Builds material documents and turns their texts back into values. A writer starts with
 * NewDocument, hands its root to AppendColours and then adds the maps itself, so numMaps has to
 * agree with what it adds. Reading works on single strings: ParseColourString chains
 * ParseColourValues and ColourOfValues, which can also be called apart when the unmasked numbers
 * matter. No state is kept between calls.
 */
#include "equipment/MaterialXml.h"

#include "equipment/EquipmentXml.h"

#include <wx/xml/xml.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

wxXmlDocument MaterialXml::NewDocument(int numMaps)
{
    wxXmlDocument document = EquipmentXml::NewDocument("MATERIAL");
    document.GetRoot()->AddAttribute("VERSION", "1000");
    document.GetRoot()->AddAttribute("NUMMAPS", wxString::Format("%d", numMaps));
    return document;
}

void MaterialXml::AppendColours(wxXmlNode* root, const wxString& ambient, const wxString& diffuse,
                                const wxString& specular, float shininess)
{
    // The character-model library reads these four in this order only.
    root->AddChild(EquipmentXml::CreateTextNode("AMBIENT", ambient));
    root->AddChild(EquipmentXml::CreateTextNode("DIFFUSE", diffuse));
    root->AddChild(EquipmentXml::CreateTextNode("SPECULAR", specular));
    root->AddChild(EquipmentXml::CreateTextNode("SHININESS", EquipmentXml::FormatNumber(shininess)));
}

wxString MaterialXml::ColourString(const CalCoreMaterial::Color& colour)
{
    // The channels are single bytes; the casts give each %u an unsigned int, so 255 is printed as
    // "255".
    return wxString::Format("%u %u %u %u", unsigned(colour.red), unsigned(colour.green), unsigned(colour.blue),
                            unsigned(colour.alpha));
}

bool MaterialXml::ParseColourValues(const wxString& text, long (&values)[4])
{
    wxString rest = text;
    rest.Trim(true).Trim(false);
    // Read into a local array first, so that a bad third channel does not leave the caller with
    // two new values and two old ones.
    long read[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        // The last channel is everything after the third space.
        wxString after;
        // Without a space left, BeforeFirst returns the whole rest and empties after: "255 0 0"
        // therefore gives an empty fourth part.
        const wxString part = i < 3 ? rest.BeforeFirst(' ', &after) : rest;
        rest = after;
        if (!EquipmentXml::ParseInteger(part, read[i]))
            return false;
    }
    std::copy(read, read + 4, values);
    return true;
}

CalCoreMaterial::Color MaterialXml::ColourOfValues(const long (&values)[4])
{
    // Going through unsigned long makes the masking well defined for negative values too; 300
    // becomes 44.
    const auto byte = [](long value) { return static_cast<unsigned char>(static_cast<unsigned long>(value) & 0xFFu); };
    return {byte(values[0]), byte(values[1]), byte(values[2]), byte(values[3])};
}

bool MaterialXml::ParseColourString(const wxString& text, CalCoreMaterial::Color& colour)
{
    long values[4] = {};
    if (!ParseColourValues(text, values))
        return false;
    colour = ColourOfValues(values);
    return true;
}

MaterialXml::Shininess MaterialXml::ParseShininess(const wxString& text, float& shininess)
{
    double value = 0.0;
    if (!EquipmentXml::ParseNumber(text, value))
        return Shininess::kNotANumber;
    // Compared as doubles, before the cast: 1e39 is above FLT_MAX (about 3.4e38), and converting
    // it to float would be undefined.
    if (std::fabs(value) > FLT_MAX)
    {
        // A float cannot hold it: the nearest one that can be written.
        shininess = std::copysign(FLT_MAX, static_cast<float>(value > 0 ? 1 : -1));
        return Shininess::kBeyondFloat;
    }
    shininess = static_cast<float>(value);
    return Shininess::kRead;
}

bool MaterialXml::IsMaterial(const wxXmlDocument& document)
{
    return EquipmentXml::HasRoot(document, "MATERIAL");
}

CalCoreMaterialPtr MaterialXml::NewMaterial()
{
    CalCoreMaterialPtr material(new CalCoreMaterial);
    material->setAmbientColor({255, 255, 255, 255});
    material->setDiffuseColor({255, 255, 255, 255});
    material->setSpecularColor({0, 0, 0, 255});
    material->setShininess(0.0f);
    return material;
}
