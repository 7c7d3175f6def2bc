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
    // Reads "r g b a": four decimal integers separated by single spaces,
    // the last being everything after the third space. False for any other
    // text.
    static bool ParseColourValues(const wxString& text, long (&values)[4]);
    // The colour of four values: each channel keeps the low eight bits of
    // its value, so 256 gives 0 and -1 gives 255.
    static CalCoreMaterial::Color ColourOfValues(const long (&values)[4]);
    // ParseColourValues, then ColourOfValues. False, with the colour
    // unchanged, for text that is no colour.
    static bool ParseColourString(const wxString& text, CalCoreMaterial::Color& colour);

    enum class Shininess
    {
        kRead,
        // Text that is no number (the shininess is unchanged).
        kNotANumber,
        // A number no float holds: the shininess becomes the largest float
        // of its sign (it could not be written again as it was read).
        kBeyondFloat
    };
    // Reads a shininess: a number as EquipmentXml reads one.
    static Shininess ParseShininess(const wxString& text, float& shininess);

    // A new material with fixed colours (white ambient and diffuse, black
    // specular, all opaque) and shininess 0, in place of the values the
    // character-model library leaves unset.
    static CalCoreMaterialPtr NewMaterial();
};
