#pragma once
// The Cal3D material document (".xrf") in the one form the program writes
// for drums, flags and uniforms, and the pieces its readers share. The form:
// an XML declaration of version "1", a root MATERIAL with the attributes
// VERSION "1000" and NUMMAPS, then AMBIENT, DIFFUSE, SPECULAR, SHININESS and
// the maps, each an element holding one text node. A colour is four decimal
// integers "r g b a"; numbers are written in the C locale, so the files read
// the same under every locale and the character-model library loads them.
//
// Documents come from packages and user folders, so they are outside input:
// their size is bounded before they are parsed and the element walk is
// bounded in depth.

#include <cal3d/corematerial.h>
#include <wx/string.h>
#include <wx/xml/xml.h>

#include <functional>

class wxInputStream;

class MaterialXml
{
public:
    // Larger documents are refused unread; the program's own are a few
    // hundred bytes.
    static constexpr size_t kMaxDocumentBytes = 64 * 1024;
    // Map counts read from a document are held to 0..kMaxMaps.
    static constexpr long kMaxMaps = 8;
    // Elements nested deeper than this are not searched.
    static constexpr int kMaxDepth = 16;

    // A document of version "1" whose root is MATERIAL with VERSION "1000"
    // and NUMMAPS numMaps, without children.
    static wxXmlDocument NewDocument(int numMaps);
    // Appends AMBIENT, DIFFUSE, SPECULAR (colour strings) and SHININESS.
    static void AppendColours(wxXmlNode* root, const wxString& ambient, const wxString& diffuse,
                              const wxString& specular, float shininess);
    // An element of that name with one text child (named "text") holding
    // the content.
    static wxXmlNode* CreateTextNode(const wxString& name, const wxString& content);

    // "r g b a" as decimal integers.
    static wxString ColourString(const CalCoreMaterial::Color& colour);
    // Reads "r g b a": four decimal integers separated by single spaces; a
    // value outside 0..255 is clamped. False, with the colour unchanged,
    // for any other text.
    static bool ParseColourString(const wxString& text, CalCoreMaterial::Color& colour);
    // "%f" in the C locale: six decimals and a point.
    static wxString FormatNumber(double value);
    // A whole text read as a number: in the C locale, else (files written
    // with a decimal comma) in the current one.
    static bool ParseNumber(const wxString& text, double& value);
    // A whole text read as a decimal integer.
    static bool ParseInteger(const wxString& text, long& value);

    // The element's text: the content of its first child when that is a
    // text or CDATA node. False when the element has no such child; such an
    // element counts as absent.
    static bool GetText(const wxXmlNode* element, wxString& text);
    // The next element after the node among its siblings, or null.
    static wxXmlNode* NextElement(const wxXmlNode* node);

    // Walks the node and its following siblings. Each element is offered to
    // the visitor first; when the visitor takes it (true) the walk goes on
    // after the node it leaves in its argument (it may step on to a later
    // sibling). An element it does not take whose first child has children
    // of its own is descended into: the walk covers that first child and
    // its siblings, then resumes after the element.
    using Visitor = std::function<bool(wxXmlNode*& element)>;
    static void Walk(wxXmlNode* first, const Visitor& visitor);

    // Parses a document of at most kMaxDocumentBytes from the stream or the
    // file. False, with nothing logged, for a larger or unreadable input or
    // text that is not XML.
    static bool Load(wxInputStream& in, wxXmlDocument& document);
    static bool LoadFile(const wxString& path, wxXmlDocument& document);
    // True when the document has a root named MATERIAL.
    static bool IsMaterial(const wxXmlDocument& document);

    // A new material with fixed colours (white ambient and diffuse, black
    // specular, all opaque) and shininess 0, in place of the values the
    // character-model library leaves unset.
    static CalCoreMaterialPtr NewMaterial();

private:
    static void prv_Walk(wxXmlNode* first, const Visitor& visitor, int depth);
};
