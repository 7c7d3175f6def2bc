#pragma once
// The Cal3D material document (".xrf") in the one form the program writes
// for drums, flags and uniforms: a root MATERIAL with the attributes VERSION
// "1000" and NUMMAPS, then AMBIENT, DIFFUSE, SPECULAR, SHININESS and the
// maps. A colour is four decimal integers "r g b a". The character-model
// library loads this form too (it reads the four items in this order only).

#include <cal3d/corematerial.h>
#include <wx/string.h>

class wxXmlDocument;
class wxXmlNode;

class MaterialXml
{
public:
    // Map counts read from a document are held to 0..kMaxMaps.
    static constexpr long kMaxMaps = 8;

    // A document of version "1" whose root is MATERIAL with VERSION "1000"
    // and NUMMAPS numMaps, without children.
    static wxXmlDocument NewDocument(int numMaps);
    // Appends AMBIENT, DIFFUSE, SPECULAR (colour strings) and SHININESS.
    static void AppendColours(wxXmlNode* root, const wxString& ambient, const wxString& diffuse,
                              const wxString& specular, float shininess);
    // True when the document has a root named MATERIAL.
    static bool IsMaterial(const wxXmlDocument& document);

    // "r g b a" as decimal integers.
    static wxString ColourString(const CalCoreMaterial::Color& colour);
    // Reads "r g b a": four decimal integers separated by single spaces; a
    // value outside 0..255 is clamped. False, with the colour unchanged,
    // for any other text.
    static bool ParseColourString(const wxString& text, CalCoreMaterial::Color& colour);

    // A new material with fixed colours (white ambient and diffuse, black
    // specular, all opaque) and shininess 0, in place of the values the
    // character-model library leaves unset.
    static CalCoreMaterialPtr NewMaterial();
};
