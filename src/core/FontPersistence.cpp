/*
 * Writes fonts as JSON members or as the toolkit's native description, and reads them back in a
 * way that carries on when a part is missing or unusable. The JSON reader applies each member by
 * itself, the face name before the family, because the family is only a fallback.
 * SetStringFontData tries the toolkit's own parser first and passes what that refuses to
 * ParseStringFontData, which picks out a size and, from a property list, a face name. Both readers
 * change a font that the caller supplies.
 */
#include "core/FontPersistence.h"

#include <wx/log.h>

#include <algorithm>
#include <cmath>

namespace
{
// Stands in when a description gives no readable size, or one outside 1 to 200.
const int kFallbackPointSize = 22;
// The glyph renderer scales a glyph to at most 65535 pixels: at the screen's
// 96 dots an inch, text of more points is not drawn.
const int kMaxJsonPointSize = 49151;

wxString prv_Text(const rapidjson::Value& value)
{
    // The length is passed along so that a null character inside the JSON string does not cut the
    // text short.
    return wxString::FromUTF8(value.GetString(), value.GetStringLength());
}

rapidjson::Value prv_JsonText(const wxString& text, rapidjson::MemoryPoolAllocator<>& allocator)
{
    const wxScopedCharBuffer utf8 = text.utf8_str();
    // Giving the allocator makes the value copy the text, which it must, as the buffer is gone
    // when this function returns.
    return rapidjson::Value(utf8.data(), static_cast<rapidjson::SizeType>(utf8.length()), allocator);
}

// Descriptions written on Windows ("0;..." and "1;...") or as a property list
// on another desktop system. The toolkit's parser here would take them for a
// face name and report success, so they go to the lenient parser directly.
bool prv_IsForeignDescription(const wxString& text)
{
    return text.StartsWith("0;") || text.StartsWith("1;") || text.Contains("<plist");
}

// The text after the first `open` at or after `from`, up to the next "<"
// (or the end); empty when there is no `open`.
wxString prv_ElementText(const wxString& text, size_t from, const wxString& open)
{
    const size_t start = text.find(open, from);
    if (start == wxString::npos)
        return wxString();
    const size_t begin = start + open.length();
    const size_t end = text.find('<', begin);
    return text.Mid(begin, end == wxString::npos ? wxString::npos : end - begin);
}

// Fills in only what it finds. A size left empty sends the caller on to its other ways of finding
// one, and a face name left empty leaves the font's face alone.
void prv_ParsePropertyList(const wxString& text, wxString& sizeText, wxString& faceName)
{
    wxLogDebug("ParseStringFontData - Detected plist format, extracting from NSFontSizeAttribute and "
               "NSFontFamilyAttribute/NSFontNameAttribute");
    const size_t firstTag = text.find('<');
    const wxString body = firstTag == wxString::npos ? wxString() : text.Mid(firstTag + 1);
    if (body.empty())
        return;

    const size_t sizeKey = body.find("<key>NSFontSizeAttribute</key>");
    if (sizeKey != wxString::npos)
    {
        // The search starts at the key, so a number that stands before it is not taken:
        // "<key>NSFontSizeAttribute</key><real>14</real>" gives "14".
        if (body.find("<real>", sizeKey) != wxString::npos)
        {
            sizeText = prv_ElementText(body, sizeKey, "<real>");
            wxLogDebug("ParseStringFontData - Found real value: '%s'", sizeText);
        }
        else if (body.find("<integer>", sizeKey) != wxString::npos)
        {
            sizeText = prv_ElementText(body, sizeKey, "<integer>");
            wxLogDebug("ParseStringFontData - Found integer value: '%s'", sizeText);
        }
    }

    // The family name is preferred; the name of the single font is looked up only when the family
    // key is absent.
    size_t nameKey = body.find("<key>NSFontFamilyAttribute</key>");
    if (nameKey == wxString::npos)
        nameKey = body.find("<key>NSFontNameAttribute</key>");
    if (nameKey != wxString::npos && body.find("<string>", nameKey) != wxString::npos)
    {
        faceName = prv_ElementText(body, nameKey, "<string>");
        wxLogDebug("ParseStringFontData - Found font name: '%s'", faceName);
    }
}

// The part between the first separator and the next one (or the end).
wxString prv_BetweenSeparators(const wxString& text, wxUniChar separator)
{
    // The caller must have made sure that the separator occurs. For "0;12;x" the separators stand
    // at 1 and 4, so two characters from position 2 are taken: "12".
    const size_t first = text.find(separator);
    const size_t next = text.find(separator, first + 1);
    return text.Mid(first + 1, next == wxString::npos ? wxString::npos : next - first - 1);
}

wxString prv_FirstDigitRun(const wxString& text)
{
    // Stops at the first character after a digit that is not one itself: "Sans 12 Bold 3" gives
    // "12", not "123".
    wxString digits;
    for (wxUniChar c : text)
    {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (!digits.empty())
            break;
    }
    return digits;
}

void prv_ApplyFaceName(const wxString& faceName, wxFont& font)
{
    if (faceName.empty())
    {
        wxLogDebug("ParseStringFontData - No font name extracted, using default font family");
        return;
    }
    wxLogDebug("ParseStringFontData - Attempting to set font name: '%s'", faceName);
    // The name is tried on a separate font first, so that one that gives no valid font leaves the
    // caller's font untouched.
    const wxFont probe(wxFontInfo().FaceName(faceName));
    if (!probe.IsOk())
    {
        wxLogWarning("ParseStringFontData - Invalid font name '%s', using default font family", faceName);
        return;
    }
    font.SetFaceName(faceName);
    if (font.IsOk())
    {
        wxLogDebug("ParseStringFontData - Successfully set font name: '%s'", faceName);
        return;
    }
    wxLogWarning("ParseStringFontData - Invalid font name '%s', using default font family", faceName);
    // The caller's font has already been given the name by now, so it is put back on a family the
    // toolkit can resolve.
    font.SetFamily(wxFONTFAMILY_DEFAULT);
}

long prv_PointSize(wxString sizeText)
{
    wxString digits;
    for (wxUniChar c : sizeText)
        if (c >= '0' && c <= '9')
            digits += c;
    if (!digits.empty())
    {
        // A text without digits is kept as it is; the conversion below then fails on it and the
        // fallback size is used.
        sizeText = digits;
        wxLogDebug("ParseStringFontData - Cleaned size string: '%s'", sizeText);
    }

    long size = kFallbackPointSize;
    if (!sizeText.empty() && sizeText.ToLong(&size, 10))
    {
        wxLogDebug("ParseStringFontData - Successfully parsed size: %ld", size);
    }
    else
    {
        wxLogWarning("ParseStringFontData could not convert size to long from '%s', using default %d", sizeText,
                     kFallbackPointSize);
        size = kFallbackPointSize;
    }
    // Whatever was read, the result lies between 1 and 200, so the caller's cast to int loses
    // nothing. A size of 250 becomes 22.
    if (size < 1 || size > 200)
    {
        wxLogWarning("ParseStringFontData - Invalid size %ld, using default %d", size, kFallbackPointSize);
        size = kFallbackPointSize;
    }
    return size;
}
} // namespace

// Must stay in step with FontFamilyFromJsonName, or a saved family would be read back as another.
// Families without a name here are written as "Roman". The result is a string literal, which
// EmitFontToJsonRapid relies on.
const char* FontFamilyToJsonName(wxFontFamily family)
{
    switch (family)
    {
    case wxFONTFAMILY_DECORATIVE: return "Decorative";
    case wxFONTFAMILY_SCRIPT: return "Script";
    case wxFONTFAMILY_SWISS: return "Swiss";
    case wxFONTFAMILY_MODERN: return "Modern";
    case wxFONTFAMILY_TELETYPE: return "Teletype";
    default: return "Roman";
    }
}

// Names are matched exactly, case included: "swiss" or an unknown name gives the Roman family, as
// an empty one does.
wxFontFamily FontFamilyFromJsonName(const wxString& name)
{
    if (name == "Decorative")
        return wxFONTFAMILY_DECORATIVE;
    if (name == "Script")
        return wxFONTFAMILY_SCRIPT;
    if (name == "Swiss")
        return wxFONTFAMILY_SWISS;
    if (name == "Modern")
        return wxFONTFAMILY_MODERN;
    if (name == "Teletype")
        return wxFONTFAMILY_TELETYPE;
    return wxFONTFAMILY_ROMAN;
}

// The counterpart of FontStyleFromJsonName; a style without a name of its own is written as
// "normal".
const char* FontStyleToJsonName(wxFontStyle style)
{
    switch (style)
    {
    case wxFONTSTYLE_ITALIC: return "italic";
    case wxFONTSTYLE_SLANT: return "slant";
    default: return "normal";
    }
}

// An unknown style, or one in other letter case such as "Italic", is read as normal.
wxFontStyle FontStyleFromJsonName(const wxString& name)
{
    if (name == "italic")
        return wxFONTSTYLE_ITALIC;
    if (name == "slant")
        return wxFONTSTYLE_SLANT;
    return wxFONTSTYLE_NORMAL;
}

// The value must already be a JSON object, since members are added to it. A font that is not valid
// adds none, so the object stays as it came.
void EmitFontToJsonRapid(const wxFont& font, rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator)
{
    wxLogDebug("EmitFontToJsonRapid - Exporting font to RapidJSON");
    if (!font.IsOk())
    {
        wxLogWarning("EmitFontToJsonRapid - Font is not valid, skipping export");
        return;
    }

    const wxString faceName = font.GetFaceName();
    if (!faceName.empty())
    {
        value.AddMember("faceName", prv_JsonText(faceName, allocator), allocator);
        wxLogDebug("EmitFontToJsonRapid - Exported faceName: '%s'", faceName);
    }

    const char* family = FontFamilyToJsonName(font.GetFamily());
    // JSON holds whole points, so a fractional size is rounded to the nearest: 10.4 becomes 10 and
    // 10.5 becomes 11.
    const int size = static_cast<int>(std::lround(font.GetFractionalPointSize()));
    const char* style = FontStyleToJsonName(font.GetStyle());
    // StringRef stores the pointer without copying the text; that works because the name functions
    // return literals, which last as long as the program.
    value.AddMember("family", rapidjson::StringRef(family), allocator);
    value.AddMember("size", size, allocator);
    value.AddMember("style", rapidjson::StringRef(style), allocator);

    const int weight = font.GetNumericWeight();
    // The other members are already in place here, so just the weight is left out, and a later
    // import leaves the weight it finds alone.
    if (weight < 1)
    {
        wxLogWarning("EmitFontToJsonRapid - Font weight is not valid, skipping export");
        return;
    }
    value.AddMember("weight", weight, allocator);
    wxLogDebug("EmitFontToJsonRapid - Exported font: family='%s', size=%d, style='%s', weight=%d", family, size,
               style, weight);
}

// Anything but an object leaves the font as it was. A member that is absent or of the wrong type
// is passed over, so the font's earlier setting stays.
void ImportFontFromJsonRapid(const rapidjson::Value& value, wxFont& font)
{
    wxLogDebug("ImportFontFromJsonRapid - Importing font from RapidJSON");
    if (!value.IsObject())
        return;

    // Gives null for an absent key, which lets each step below test for presence and type in one
    // condition.
    auto member = [&value](const char* key) -> const rapidjson::Value* {
        const auto it = value.FindMember(key);
        return it == value.MemberEnd() ? nullptr : &it->value;
    };

    if (const rapidjson::Value* face = member("faceName"); face && face->IsString())
    {
        const wxString name = prv_Text(*face);
        wxLogDebug("ImportFontFromJsonRapid - Attempting to set faceName: '%s'", name);
        // Done before the family, because whether the font is valid afterwards decides if the
        // family is used at all.
        font.SetFaceName(name);
        if (font.IsOk())
            wxLogDebug("ImportFontFromJsonRapid - Successfully set faceName: '%s'", name);
        else
            wxLogWarning("ImportFontFromJsonRapid - Invalid faceName '%s', will fall back to family", name);
    }

    // The family counts only while the font is not valid: one that came in valid, or got a working
    // face name, keeps what it has.
    if (const rapidjson::Value* family = member("family"); !font.IsOk() && family && family->IsString())
    {
        const wxString text = prv_Text(*family);
        wxLogDebug("ImportFontFromJsonRapid - Setting family: '%s'", text);
        font.SetFamily(FontFamilyFromJsonName(text));
    }

    if (const rapidjson::Value* size = member("size"); size && size->IsNumber())
    {
        // Read from a file: a size the toolkit cannot draw (below one point,
        // or beyond what its glyph renderer scales) leaves the size as it was.
        const double points = size->GetDouble();
        // The upper test allows for the cast, which drops the fraction: 49151.9 is set as 49151,
        // while 49152 is refused. At the lower end 0.5 is refused, as it would be cut to 0.
        if (points >= 1.0 && points < kMaxJsonPointSize + 1.0)
        {
            font.SetPointSize(static_cast<int>(points));
            wxLogDebug("ImportFontFromJsonRapid - Set size: %d", static_cast<int>(points));
        }
        else
        {
            wxLogWarning("ImportFontFromJsonRapid - Invalid size: %g, size not changed", points);
        }
    }

    if (const rapidjson::Value* style = member("style"); style && style->IsString())
    {
        const wxString text = prv_Text(*style);
        font.SetStyle(FontStyleFromJsonName(text));
        wxLogDebug("ImportFontFromJsonRapid - Set style: '%s'", text);
    }

    if (const rapidjson::Value* weight = member("weight"); weight && weight->IsNumber())
    {
        // The toolkit's weights run from 1 to 1000: a font of a heavier one
        // stops it on an assertion wherever the font is used. The range is
        // checked on the number itself, as one outside int has no int value.
        const double requested = weight->GetDouble();
        // Too heavy a weight is lowered to the limit and a fraction is dropped: 1500 gives 1000
        // and 650.7 gives 650. Anything below 1 gives 0, the mark for a weight that cannot be
        // used.
        const int numeric = requested >= 1.0 ? static_cast<int>(std::min(requested, double(wxFONTWEIGHT_MAX))) : 0;
        if (numeric < 1)
        {
            // Named as the whole number it stands for (adding 0 turns -0 into 0).
            wxLogWarning("ImportFontFromJsonRapid - Invalid numeric weight: %.15g, using default",
                         std::trunc(requested) + 0.0);
            // A refused size leaves the old one, but a refused weight replaces the old one with
            // normal.
            font.SetNumericWeight(wxFONTWEIGHT_NORMAL);
        }
        else
        {
            font.SetNumericWeight(numeric);
            wxLogDebug("ImportFontFromJsonRapid - Set numeric weight: %d", numeric);
        }
    }

    wxLogDebug("ImportFontFromJsonRapid - Final font state: IsOk=%s", font.IsOk() ? "true" : "false");
}

void SetStringFontData(const wxString& text, wxFont& font)
{
    wxLogDebug("SetStringFontData - Loading Font data: '%s'", text);
    try
    {
        // The foreign test comes first, so the toolkit's parser never sees a text that it would
        // wrongly accept.
        if (!prv_IsForeignDescription(text) && font.SetNativeFontInfo(text))
        {
            wxLogStatus("SetStringFontData - loading wxFont - setting font info was okay.");
            return;
        }
        wxLogWarning("SetStringFontData - Loading Font failed! Possible incompatability with another OS. "
                     "Setting font to default.");
    }
    catch (...)
    {
        wxLogError("SetStringFontData - Error setting font info");
    }
    // A foreign text, a refusal and an exception all end here, so the font still gets a size.
    ParseStringFontData(text, font);
}

// Tries the formats from the most specific to the loosest, each one only while no size text has
// been found. "Sans Bold 14" has no tag, semicolon or dash, so its first run of digits gives 14
// points.
void ParseStringFontData(const wxString& text, wxFont& font)
{
    wxLogDebug("ParseStringFontData - Original font data: '%s'", text);
    wxString sizeText;
    wxString faceName;

    if (text.Contains("<plist"))
        prv_ParsePropertyList(text, sizeText, faceName);

    if (sizeText.empty() && text.Contains(";"))
    {
        wxLogDebug("ParseStringFontData - Trying semicolon-separated format");
        sizeText = prv_BetweenSeparators(text, ';');
        wxLogDebug("ParseStringFontData - Size string (semicolon): '%s'", sizeText);
    }
    if (sizeText.empty() && text.Contains("-"))
    {
        wxLogDebug("ParseStringFontData - Trying dash-separated format");
        // With one dash the rest of the text is taken: "Noto-Sans 12" gives "Sans 12", from which
        // prv_PointSize keeps "12".
        sizeText = prv_BetweenSeparators(text, '-');
        wxLogDebug("ParseStringFontData - Size string (dash): '%s'", sizeText);
    }
    if (sizeText.empty())
    {
        wxLogDebug("ParseStringFontData - Trying to extract any number from string");
        sizeText = prv_FirstDigitRun(text);
        if (!sizeText.empty())
            wxLogDebug("ParseStringFontData - Extracted number: '%s'", sizeText);
    }

    // Only a property list supplies a face name; for the other formats it is empty and the font
    // keeps its face.
    prv_ApplyFaceName(faceName, font);

    const long size = prv_PointSize(sizeText);
    wxLogDebug("ParseStringFontData - Final size: %ld", size);
    // The size is set on every path, if need be to the fallback, so the font's earlier size does
    // not survive.
    font.SetPointSize(static_cast<int>(size));
}

namespace srd::archive
{
// Gives the native description, the form that SetStringFontData offers to the toolkit first. It
// depends on the platform that wrote it, hence the lenient parser on the reading side.
wxString FontToArchiveText(const wxFont& font)
{
    wxLogStatus("saving wxFont");
    if (!font.IsOk())
        return wxString(); // read back as the default font
    const wxString description = font.GetNativeFontInfoDesc();
    // Needed only for the log line; the returned text is the description alone.
    const wxSize pixels = font.GetPixelSize();
    wxLogStatus("saving wxFont 2: %s, pointSize:%d, pixelSize:(%d, %d)", description, font.GetPointSize(),
                pixels.GetWidth(), pixels.GetHeight());
    return description;
}
} // namespace srd::archive
