#pragma once
// How fonts are stored with a production: in JSON as a small object (face
// name, family, size, style, weight); in archives as the toolkit's native font
// description, which is read back leniently because it is only meaningful on
// the system that wrote it.

#include "core/ArchiveSupport.h"
#include "core/wxStringBoostSerialization.h"

#include <boost/serialization/split_free.hpp>
#include <rapidjson/document.h>
#include <wx/font.h>
#include <wx/log.h>

#include <string>

// Adds "faceName", "family", "size", "style" and "weight" to value, which the
// caller has made an empty object. An invalid font adds nothing.
void EmitFontToJsonRapid(const wxFont& font, rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator);

// Changes the font according to the members found in value; missing members
// and members of another type leave the font's properties as they are.
void ImportFontFromJsonRapid(const rapidjson::Value& value, wxFont& font);

// Applies a stored native font description; a description that this system
// cannot apply, or one written on another system, goes to ParseStringFontData.
void SetStringFontData(const wxString& text, wxFont& font);

// The lenient parser for descriptions written elsewhere: sets the face name
// (from a property list) and the point size (22 when none can be read).
void ParseStringFontData(const wxString& text, wxFont& font);

// The JSON names of the toolkit's font families and styles.
const char* FontFamilyToJsonName(wxFontFamily family);
wxFontFamily FontFamilyFromJsonName(const wxString& name);
const char* FontStyleToJsonName(wxFontStyle style);
wxFontStyle FontStyleFromJsonName(const wxString& name);

namespace srd::archive
{
// The description the archive stores for the font (logged as it is taken).
wxString FontToArchiveText(const wxFont& font);
} // namespace srd::archive

namespace boost::serialization
{
template <class Archive>
void save(Archive& ar, const wxFont& font, const unsigned int)
{
    const wxString description = srd::archive::FontToArchiveText(font);
    ar & description;
    wxLogStatus("finished saving wxFont");
}

template <class Archive>
void load(Archive& ar, wxFont& font, const unsigned int version)
{
    srd::archive::CheckVersion(version, 0, "wxFont");
    wxLogStatus("loading wxFont");
    wxString description;
    ar & description;
    SetStringFontData(description, font);
}

template <class Archive>
void serialize(Archive& ar, wxFont& font, const unsigned int version)
{
    split_free(ar, font, version);
}
} // namespace boost::serialization
