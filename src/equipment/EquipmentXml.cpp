/*
 * Builds small XML documents, turns element text into numbers, and finds elements while tolerating
 * unexpected content. The Load overload for a string and LoadFile both end in the stream Load, so
 * one size check covers every input. Callers then check the root with HasRoot and pass it to Walk,
 * whose visitor picks out elements by name and fetches values with GetText and the Parse
 * functions. The functions share no state, and the parsers and GetText leave the caller's output
 * untouched when they return false.
 */
#include "equipment/EquipmentXml.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>

#include <cmath>
#include <cstdlib>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <vector>

wxXmlDocument EquipmentXml::NewDocument(const wxString& root)
{
    wxXmlDocument document;
    document.SetVersion("1");
    document.SetRoot(new wxXmlNode(wxXML_ELEMENT_NODE, root));
    return document;
}

wxXmlNode* EquipmentXml::CreateTextNode(const wxString& name, const wxString& content)
{
    auto* element = new wxXmlNode(wxXML_ELEMENT_NODE, name);
    element->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "text", content));
    return element;
}

wxString EquipmentXml::FormatNumber(double value)
{
    // The toolkit's own C-locale formatting follows the process locale.
    std::ostringstream out;
    // Without this the stream would follow the global C++ locale and could write a decimal comma
    // or group the digits. 1234.5 becomes "1234.500000".
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(6) << value;
    return out.str();
}

bool EquipmentXml::ParseNumber(const wxString& text, double& value)
{
    const std::string bytes = text.utf8_string();
    double read = 0.0;
    std::istringstream in(bytes);
    in.imbue(std::locale::classic());
    // Files written with the current locale's decimal comma still read.
    if (!(in >> read) || in.peek() != std::char_traits<char>::eof())
    {
        // For "1,5" the stream stops after 1 with the comma left over, so the text comes here.
        // strtod reads 1.5 under a decimal-comma locale; otherwise it stops at the comma and the
        // text is refused.
        char* end = nullptr;
        read = std::strtod(bytes.c_str(), &end);
        if (bytes.empty() || end != bytes.c_str() + bytes.size())
            return false;
    }
    // strtod accepts "inf" and "nan" and overflows to infinity, so those are turned away here.
    if (!std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool EquipmentXml::ParseInteger(const wxString& text, long& value)
{
    // An optional sign and decimal digits only; a value beyond the range of
    // a long is held at its end.
    size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    if (i == text.length())
        return false;
    const bool negative = text[0] == '-';
    long read = 0;
    for (; i < text.length(); ++i)
    {
        const wxUniChar c = text[i];
        if (c < '0' || c > '9')
            return false;
        const long digit = static_cast<long>(c.GetValue() - '0');
        // Tested before multiplying, since signed overflow is undefined. With a 32-bit long,
        // 214748364 followed by 8 exceeds (2147483647 - 8) / 10 = 214748363, so the value sticks
        // at 2147483647; a minus sign then gives -2147483647.
        if (read > (std::numeric_limits<long>::max() - digit) / 10)
            read = std::numeric_limits<long>::max();
        else
            read = read * 10 + digit;
    }
    value = negative ? -read : read;
    return true;
}

bool EquipmentXml::GetText(const wxXmlNode* element, wxString& text)
{
    const wxXmlNode* child = element ? element->GetChildren() : nullptr;
    if (!child || (child->GetType() != wxXML_TEXT_NODE && child->GetType() != wxXML_CDATA_SECTION_NODE))
        return false;
    text = child->GetContent();
    return true;
}

wxXmlNode* EquipmentXml::NextElement(const wxXmlNode* node)
{
    wxXmlNode* next = node ? node->GetNext() : nullptr;
    while (next && next->GetType() != wxXML_ELEMENT_NODE)
        next = next->GetNext();
    return next;
}

void EquipmentXml::Walk(wxXmlNode* first, const Visitor& visitor)
{
    prv_Walk(first, visitor, 0);
}

void EquipmentXml::prv_Walk(wxXmlNode* first, const Visitor& visitor, int depth)
{
    if (depth > kMaxDepth)
        return;
    for (wxXmlNode* node = first; node; node = node->GetNext())
    {
        // The visitor gets the loop variable itself, so a sibling it steps on to is where GetNext
        // continues.
        if (node->GetType() != wxXML_ELEMENT_NODE || visitor(node))
            continue;
        wxXmlNode* child = node->GetChildren();
        if (child && child->GetChildren())
            prv_Walk(child, visitor, depth + 1);
    }
}

bool EquipmentXml::Load(wxInputStream& in, wxXmlDocument& document)
{
    std::vector<char> bytes;
    char buffer[8192];
    // A document of exactly 65536 bytes passes: the loop runs once more, reads nothing and stops.
    // One byte more pushes the size over the limit and is refused below.
    while (bytes.size() <= kMaxDocumentBytes)
    {
        const size_t count = in.Read(buffer, sizeof buffer).LastRead();
        if (count == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + count);
    }
    if (bytes.size() > kMaxDocumentBytes || in.GetLastError() == wxSTREAM_READ_ERROR)
        return false;
    wxMemoryInputStream memory(bytes.data(), bytes.size());
    // The callers say what failed; the toolkit's parser error is not shown.
    wxLogNull quiet;
    return document.Load(memory) && document.GetRoot();
}

bool EquipmentXml::LoadFile(const wxString& path, wxXmlDocument& document)
{
    wxLogNull quiet;
    wxFFileInputStream in(path, "rb");
    return in.IsOk() && Load(in, document);
}

bool EquipmentXml::Load(const std::string& bytes, wxXmlDocument& document)
{
    wxMemoryInputStream in(bytes.data(), bytes.size());
    return Load(in, document);
}

bool EquipmentXml::HasRoot(const wxXmlDocument& document, const wxString& name)
{
    return document.GetRoot() && document.GetRoot()->GetName() == name;
}
