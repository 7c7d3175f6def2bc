#pragma once
// The archive form of text. A wxString is written as one narrow string in
// UTF-8. On reading, bytes that are valid UTF-8 are taken as they are and any
// other bytes are read as Windows-1252, so archives written on Windows still
// open. Nothing here depends on the process locale.
//
// With this header included, `ar & text` works for a wxString in any class.

#include <boost/serialization/split_free.hpp>
#include <boost/serialization/string.hpp>

#include <wx/string.h>

#include <string>

namespace srd::archive
{
// The UTF-8 bytes of the text. A character that has no UTF-8 form (a lone
// surrogate or a value past U+10FFFF) is written as U+FFFD.
std::string TextToBytes(const wxString& text);

// The text of stored bytes: UTF-8 when they are valid UTF-8, else Windows-1252.
// Also for narrow strings that classes keep as bytes.
wxString BytesToText(const std::string& bytes);

bool IsValidUtf8(const std::string& bytes);
wxString DecodeWindows1252(const std::string& bytes);
} // namespace srd::archive

namespace boost::serialization
{
template <class Archive>
void save(Archive& ar, const wxString& text, const unsigned int)
{
    const std::string bytes = srd::archive::TextToBytes(text);
    ar & bytes;
}

template <class Archive>
void load(Archive& ar, wxString& text, const unsigned int)
{
    std::string bytes;
    ar & bytes;
    text = srd::archive::BytesToText(bytes);
}

template <class Archive>
void serialize(Archive& ar, wxString& text, const unsigned int version)
{
    split_free(ar, text, version);
}
} // namespace boost::serialization
