#include "equipment/MaterialXml.h"

#include "equipment/EquipmentXml.h"

#include <wx/xml/xml.h>

#include <algorithm>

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
    return wxString::Format("%u %u %u %u", unsigned(colour.red), unsigned(colour.green), unsigned(colour.blue),
                            unsigned(colour.alpha));
}

bool MaterialXml::ParseColourString(const wxString& text, CalCoreMaterial::Color& colour)
{
    wxString rest = text;
    rest.Trim(true).Trim(false);
    unsigned char channels[4];
    for (int i = 0; i < 4; ++i)
    {
        // The last channel is everything after the third space.
        wxString after;
        const wxString part = i < 3 ? rest.BeforeFirst(' ', &after) : rest;
        rest = after;
        long value = 0;
        if (!EquipmentXml::ParseInteger(part, value))
            return false;
        channels[i] = static_cast<unsigned char>(std::clamp(value, 0L, 255L));
    }
    colour.red = channels[0];
    colour.green = channels[1];
    colour.blue = channels[2];
    colour.alpha = channels[3];
    return true;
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
