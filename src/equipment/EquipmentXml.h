#pragma once
// The XML documents of equipment packages and uniforms (profiles of drum
// sets and flags, material documents): written with the declaration version
// "1", every value an element holding one text node, numbers in the C
// locale; read as outside input, with their size bounded before they are
// parsed and the element walk bounded in depth.

#include <wx/string.h>
#include <wx/xml/xml.h>

#include <functional>

class wxInputStream;

class EquipmentXml
{
public:
    // Larger documents are refused unread; the program's own are a few
    // hundred bytes.
    static constexpr size_t kMaxDocumentBytes = 64 * 1024;
    // Elements nested deeper than this are not searched.
    static constexpr int kMaxDepth = 16;

    // A document of version "1" with a root element of that name.
    static wxXmlDocument NewDocument(const wxString& root);
    // An element of that name with one text child (named "text") holding
    // the content.
    static wxXmlNode* CreateTextNode(const wxString& name, const wxString& content);

    // "%f" in the C locale: six decimals and a point.
    static wxString FormatNumber(double value);
    // A whole text read as a finite number: in the C locale, else (files
    // written with a decimal comma) in the current one.
    static bool ParseNumber(const wxString& text, double& value);
    // A whole text read as a decimal integer (a sign, then digits); a value
    // beyond the range of a long is held at its end.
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

    // Parses a document of at most kMaxDocumentBytes from the stream, the
    // bytes or the file. False, with nothing logged, for a larger or
    // unreadable input or text that is not XML (a document without a root).
    static bool Load(wxInputStream& in, wxXmlDocument& document);
    static bool Load(const std::string& bytes, wxXmlDocument& document);
    static bool LoadFile(const wxString& path, wxXmlDocument& document);
    // True when the document's root has that name (case-sensitive).
    static bool HasRoot(const wxXmlDocument& document, const wxString& name);

private:
    static void prv_Walk(wxXmlNode* first, const Visitor& visitor, int depth);
};
