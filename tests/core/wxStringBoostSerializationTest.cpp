/*
 * Checks how wxString text passes through a text archive: it is written as UTF-8, and read as
 * UTF-8 if well formed or else as Windows-1252. Labelled puts a number between two texts, so a
 * text read with the wrong length also upsets what follows it. The byte conversions are tested on
 * their own too, and damaged archives must throw.
 */
#include <gtest/gtest.h>

#include "core/ArchiveSupport.h"
#include "core/wxStringBoostSerialization.h"
#include "support/RoundTrip.h"

#include <sstream>
#include <string>

namespace
{
// A class that keeps text, as the program's classes do.
struct Labelled
{
    wxString name;
    wxString note;
    int number = 0;

    template <class Archive>
    void serialize(Archive& ar, const unsigned int)
    {
        // This order is the layout in the archive: the number lies between the texts, unlike in
        // the declaration. The patched archive below relies on it.
        ar & name & number & note;
    }
};
} // namespace
STRIDERA_ARCHIVE_CLASS(Labelled, 0)

using srd::archive::BytesToText;
using srd::archive::IsValidUtf8;
using srd::archive::TextToBytes;

TEST(wxStringBoostSerializationTest, NonAsciiTextRoundTripsThroughAnArchive)
{
    Labelled original;
    original.name = wxString::FromUTF8("Caf\xC3\xA9 \xE2\x82\xAC 12 \xE9\x9B\x86\xE5\x90\x88 \xF0\x9F\x8E\xBA");
    // Text is stored with its length, so spaces, a line break and a blank at the end do not cut it
    // short.
    original.note = "two words\nand a second line ";
    original.number = 42;

    const std::string text = testsupport::SaveArchive(original);
    // Written as UTF-8 bytes.
    EXPECT_NE(text.find("Caf\xC3\xA9 \xE2\x82\xAC"), std::string::npos) << text;

    Labelled copy;
    testsupport::LoadArchive(text, copy);
    EXPECT_EQ(copy.name, original.name);
    EXPECT_EQ(copy.note, original.note);
    EXPECT_EQ(copy.number, 42);

    Labelled empty;
    EXPECT_EQ(testsupport::ArchiveRoundTrip(empty).name, wxString());
}

TEST(wxStringBoostSerializationTest, Windows1252BytesReadAsTheirCharacters)
{
    // "café €1 – “ok”" as Windows wrote it.
    const std::string stored = "caf\xE9 \x80" "1 \x96 \x93ok\x94";
    // The literals are split before the 1 because a hex escape takes in every hex digit after it.
    const wxString expected = wxString::FromUTF8("caf\xC3\xA9 \xE2\x82\xAC" "1 \xE2\x80\x93 \xE2\x80\x9Cok\xE2\x80\x9D");
    EXPECT_EQ(BytesToText(stored), expected);

    // The same bytes inside an archive written on Windows.
    Labelled fromWindows;
    fromWindows.number = 7;
    std::string text = testsupport::SaveArchive(fromWindows);
    // An empty name is length 0 and no bytes, hence two spaces before the 7. The replacement puts
    // in length 14 and the Windows bytes, which saving could not produce as it writes UTF-8.
    const std::string emptyNames = " 0  7 0 ";
    const std::size_t at = text.find(emptyNames);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, emptyNames.size(), " " + std::to_string(stored.size()) + " " + stored + " 7 0 ");
    Labelled copy;
    testsupport::LoadArchive(text, copy);
    EXPECT_EQ(copy.name, expected);
    EXPECT_EQ(copy.number, 7);

    // Undefined bytes of the code page give the control character of that number.
    EXPECT_EQ(BytesToText("\x81").GetChar(0).GetValue(), 0x81u);
}

TEST(wxStringBoostSerializationTest, OnlyWellFormedUtf8IsTakenAsUtf8)
{
    struct Case
    {
        std::string bytes;
        bool valid;
    };
    // In the Latin case, 0xE9 announces a three-byte character but a plain "t" follows, which is
    // what sends such text to the Windows-1252 reading.
    const Case cases[] = {
        {"", true},
        {"plain", true},
        {"\xC3\xA9", true},
        {"\xF0\x9F\x8E\xBA", true},
        {"\xC3", false},             // cut short
        {"\xC0\xAF", false},         // overlong
        {"\xE0\x80\xAF", false},     // overlong
        {"\xED\xA0\x80", false},     // surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\xE9t\xE9", false},        // Latin text
        {"\x80", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsValidUtf8(c.bytes), c.valid) << c.bytes;
}

TEST(wxStringBoostSerializationTest, BytesOfTextRoundTrip)
{
    const wxString text = wxString::FromUTF8("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xBA");
    EXPECT_EQ(TextToBytes(text), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x8E\xBA");
    EXPECT_EQ(BytesToText(TextToBytes(text)), text);
    // The explicit length keeps the zero byte and the "b" after it.
    const std::string withNul("a\0b", 3);
    EXPECT_EQ(BytesToText(withNul).length(), 3u);
}

TEST(wxStringBoostSerializationTest, DamagedArchiveIsRefused)
{
    Labelled original;
    original.name = "a name long enough to cut";
    original.number = 3;
    original.note = "note";
    const std::string good = testsupport::SaveArchive(original);
    // The length of twenty nines exceeds even an unsigned 64-bit number, so it must be refused and
    // not wrap.
    const std::string cases[] = {
        good.substr(0, good.find("long")),          // cut inside the text
        good.substr(0, good.size() - 8),            // cut before the last text
        "22 serialization::archive 18 0 0 x abc",   // length not a number
        "22 serialization::archive 18 0 0 -5 abc",  // negative length
        "22 serialization::archive 18 0 0 99999999999999999999 abc",
        "not an archive",
    };
    for (const std::string& text : cases)
    {
        Labelled copy;
        EXPECT_ANY_THROW(testsupport::LoadArchive(text, copy)) << text;
    }

    // Text cut short, even at the very end, is refused.
    Labelled copy;
    // The stored length 4 of "note" now promises more bytes than remain.
    EXPECT_ANY_THROW(testsupport::LoadArchive(good.substr(0, good.size() - 3), copy));
}
