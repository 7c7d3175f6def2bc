#include "equipment/Drum.h"

#include "equipment/EquipmentXml.h"
#include "equipment/MaterialXml.h"

#include <GL/gl.h>
#include <wx/log.h>
#include <wx/xml/xml.h>

#include <algorithm>

Drum::Drum(const wxString& name) : _name(name) {}

void Drum::SetTexture(const wxImage& image)
{
    // A drum read without keeping its images has none; giving that back
    // must not rescale an empty image.
    _texture = image.IsOk() ? image.Scale(kTextureSize, kTextureSize, wxIMAGE_QUALITY_HIGH) : wxImage();
    _glTextureStale = true;
}

int Drum::GetGLTexture()
{
    if (!_glTextureStale)
        return _glTexture;
    _glTextureStale = false;
    // The new texture is made before the old one is deleted, as the model
    // renderer may still hold the old name in this frame's display state.
    const int previous = _glTexture;
    _glTexture = _texture.IsOk() ? prv_CreateGLTexture(_texture) : -1;
    if (previous >= 0)
    {
        wxLogDebug("glDeleteTextures2 %d", previous);
        const GLuint name = static_cast<GLuint>(previous);
        glDeleteTextures(1, &name);
    }
    return _glTexture;
}

int Drum::prv_CreateGLTexture(const wxImage& image)
{
    wxLogDebug("Drum::CreateGLTexture");
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLuint name = 0;
    glGenTextures(1, &name);
    wxLogDebug("glGenTextures %d", static_cast<int>(name));
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, image.GetWidth(), image.GetHeight(), 0, GL_RGB, GL_UNSIGNED_BYTE,
                 image.GetData());
    wxLogDebug("Drum::CreateGLTexture Texture created successfully: %i", static_cast<int>(name));
    return static_cast<int>(name);
}

wxXmlDocument Drum::GetXmlDocumentMaterial() const
{
    wxLogStatus("Drum::GetXmlDocumentMaterial");
    wxXmlDocument document = MaterialXml::NewDocument(1);
    const float shininess = _coreMaterial ? _coreMaterial->getShininess() : 0.0f;
    MaterialXml::AppendColours(document.GetRoot(), GetColourString("AMBIENT"), GetColourString("DIFFUSE"),
                               GetColourString("SPECULAR"), shininess);
    document.GetRoot()->AddChild(CreateTextNode("MAP", kTextureEntry));
    return document;
}

wxXmlNode* Drum::CreateTextNode(const wxString& name, const wxString& content)
{
    return EquipmentXml::CreateTextNode(name, content);
}

wxString Drum::GetColourString(const wxString& label) const
{
    wxLogStatus("Drum::GetColourString %s", label);
    // A drum that was never read has no material: it is written white.
    const CalCoreMaterialPtr material = _coreMaterial ? _coreMaterial : MaterialXml::NewMaterial();
    if (label == "AMBIENT")
        return MaterialXml::ColourString(material->getAmbientColor());
    if (label == "DIFFUSE")
        return MaterialXml::ColourString(material->getDiffuseColor());
    return MaterialXml::ColourString(material->getSpecularColor());
}

bool Drum::ParseXmlDocumentMaterial(const wxXmlDocument& document, const CalCoreMaterialPtr& material)
{
    if (!MaterialXml::IsMaterial(document) || !material)
        return false;
    wxXmlNode* root = document.GetRoot();
    for (const wxXmlAttribute* attribute = root->GetAttributes(); attribute; attribute = attribute->GetNext())
    {
        if (attribute->GetName() != "NUMMAPS")
            continue;
        long count = 0;
        if (EquipmentXml::ParseInteger(attribute->GetValue(), count))
            _numMaps = static_cast<int>(std::clamp(count, 0L, MaterialXml::kMaxMaps));
        else
            wxLogWarning("Drum::ParseXmlDocumentMaterial NUMMAPS '%s' is not a number", attribute->GetValue());
        // The tenor always has its alpha map, whatever the document says.
        if (_name == "Tenor")
            _numMaps = 2;
    }
    ReadXmlNodeMaterial(root->GetChildren(), material);
    return true;
}

void Drum::ReadXmlNodeMaterial(wxXmlNode* node, const CalCoreMaterialPtr& material)
{
    wxLogStatus("Drum::ReadXmlNodeMaterial starting");
    EquipmentXml::Walk(node, [&](wxXmlNode*& element) {
        const wxString name = element->GetName();
        const bool known = name == "AMBIENT" || name == "DIFFUSE" || name == "SPECULAR" || name == "SHININESS" ||
                           name == "MAP";
        wxString text;
        if (!known || !EquipmentXml::GetText(element, text))
            return known;
        wxLogStatus("Drum::ReadXmlNodeMaterial name: %s, content: %s", name, text);
        double shininess = 0.0;
        if (name == "SHININESS")
        {
            if (EquipmentXml::ParseNumber(text, shininess))
                material->setShininess(static_cast<float>(shininess));
        }
        else if (name == "MAP")
        {
            material->reserve(_numMaps);
            material->setMap(0, CalCoreMaterial::Map{text.utf8_string(), nullptr});
            if (_numMaps > 1)
                material->setMap(1, CalCoreMaterial::Map{kTenorAlphaMap, nullptr});
        }
        else
            ParseColourString(text, name, material);
        return true;
    });
}

void Drum::ParseColourString(const wxString& colour, const wxString& label, const CalCoreMaterialPtr& material)
{
    wxLogWarning("Drum::ParseColourString");
    wxLogWarning("Drum::ParseColourString Colour: %s, label: %s", colour, label);
    CalCoreMaterial::Color parsed{};
    if (!MaterialXml::ParseColourString(colour, parsed))
    {
        wxLogWarning("Drum::ParseColourString '%s' is not four numbers", colour);
        return;
    }
    wxLogMessage("Drum::ParseColourString Colour after being Parsed: (%li, %li, %li, %li)", long(parsed.red),
                 long(parsed.green), long(parsed.blue), long(parsed.alpha));
    if (label == "AMBIENT")
        material->setAmbientColor(parsed);
    else if (label == "DIFFUSE")
        material->setDiffuseColor(parsed);
    else if (label == "SPECULAR")
        material->setSpecularColor(parsed);
    else
        wxLogWarning("Drum::ParseColourString Unknown label type: %s", label);
}
