/*
 * Exercises the helpers for angles, text drawing, paths, file copies, zip archives, the
 * configuration store, atomic writes and the search for a missing file. Tests that touch the disk
 * share a fixture that works below _home: they write raw bytes there, call the helper and read the
 * bytes back, so that both the return value and the file are checked. Store tests ask the program
 * for the path of its store and plant their bytes at that place. Dialogs are answered by a double
 * that must be installed before the call and records what was asked.
 */
#include <gtest/gtest.h>

#include "app/Misc.h"

#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/image.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "FreshHome.h"
#include "support/PromptsDouble.h"
#include "app/ContentFolders.h"
#include "support/DiskCalls.h"
#include "support/LogCapture.h"

namespace
{
// Top row of the first dark pixel of the text drawn at (10, 10), or -1.
int TopOfDrawnText(bool baseline, int* shift)
{
    // Black text on a white ground lets a single colour channel tell ink from background later on.
    wxBitmap bitmap(200, 120, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(wxFontInfo(14).Family(wxFONTFAMILY_SWISS));
    dc.SetTextForeground(*wxBLACK);
    wxCoord width = 0, height = 0, descent = 0;
    // The extent is taken with the font that also draws the text. Height less descent is the
    // distance from the top of the text to its baseline, which the caller compares with the
    // measured shift.
    dc.GetTextExtent("Hg", &width, &height, &descent);
    *shift = height - descent;
    srd::misc::DrawTextAt(dc, "Hg", wxPoint(10, 10), baseline);
    // The bitmap has to be released from the drawing context before its pixels are read.
    dc.SelectObject(wxNullBitmap);

    const wxImage image = bitmap.ConvertToImage();
    // Rows form the outer loop, so the first dark pixel found is in the topmost row that has one.
    // The threshold of 128 passes over the faint edges of smoothed letters.
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128)
                return y;
    return -1;
}
} // namespace

TEST(MiscTest, AngleConversionsUseTheProgramsConstants)
{
    // The expected values repeat the program's rounded constants, so a more precise pi would fail
    // here. The rounding leaves an error of about 0.00000005 after converting 90 degrees there and
    // back, hence the tolerance in the last check.
    EXPECT_DOUBLE_EQ(srd::misc::DegToRad(180.0), 180.0 * 0.01745329251);
    EXPECT_DOUBLE_EQ(srd::misc::RadToDeg(1.0), 57.2957795131);
    EXPECT_NEAR(srd::misc::RadToDeg(srd::misc::DegToRad(90.0)), 90.0, 1e-6);
}

TEST(MiscTest, DrawTextAtMovesDownByTheAscentForBaselinePlacement)
{
    int shift = 0;
    const int top = TopOfDrawnText(false, &shift);
    const int lowered = TopOfDrawnText(true, &shift);
    // Also catches the -1 of a drawing without dark pixels.
    ASSERT_GE(top, 10);
    ASSERT_GT(shift, 0);
    // Both drawings use the same letters and font, so their top rows differ only by the placement.
    EXPECT_EQ(lowered - top, shift);
}

namespace
{
// Helpers for tests that need real files. Names given to WriteFile are relative to _home, while
// the paths returned are complete.
class MiscFilesTest : public FreshHome
{
protected:
    wxString WriteFile(const wxString& name, const std::string& bytes)
    {
        const wxString path = _home + "/" + name;
        // The name may contain folders, and those that do not exist are made first.
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // Replaces a file of that name. The handle closes on return, so the bytes are on their way
        // to the file before the caller opens it.
        wxFFile file(path, "wb");
        file.Write(bytes.data(), bytes.size());
        return path;
    }

    // A zip holding the entries, names as given.
    wxString WriteZip(const std::vector<std::pair<wxString, std::string>>& entries)
    {
        // The archive has the same path each time, so a second call replaces the zip made by the
        // first.
        const wxString path = _home + "/archive.zip";
        wxFFileOutputStream file(path);
        wxZipOutputStream zip(file);
        for (const auto& [name, content] : entries)
        {
            zip.PutNextEntry(name);
            zip.Write(content.data(), content.size());
        }
        // Closing the zip stream writes the archive's directory to the file stream, so it must
        // come before the file is closed.
        zip.Close();
        file.Close();
        return path;
    }

    static std::string Read(const wxString& path)
    {
        wxFFile file(path, "rb");
        std::string bytes(file.Length(), '\0');
        file.Read(bytes.data(), bytes.size());
        return bytes;
    }
};
} // namespace

TEST(MiscTest, MaxMinAndSeparators)
{
    float max = 0, min = 0;
    // The results come back through the last two arguments, the larger one first. The second call
    // gives the inputs in the opposite order.
    srd::misc::GetMaxMin(1.0f, 2.0f, max, min);
    EXPECT_EQ(max, 2.0f);
    EXPECT_EQ(min, 1.0f);
    srd::misc::GetMaxMin(3.0f, -2.0f, max, min);
    EXPECT_EQ(max, 3.0f);
    EXPECT_EQ(min, -2.0f);

    wxString path = "a/b\\c";
    srd::misc::NormalizePathSeparators(path);
    EXPECT_EQ(path, "a/b/c");
}

TEST_F(MiscFilesTest, RemoveParentDirGivesPathsRelativeToTheFolderOrAbsolute)
{
    struct Case
    {
        wxString path;
        wxString parent;
        wxString expected;
    };
    // Paths are made absolute and their ".." parts resolved before the comparison, and the parent
    // may lack its closing separator: Drills/../Music/m.mp3 becomes Music/m.mp3. A path outside
    // the parent comes back absolute. A relative path counts from the current folder, so it is
    // unchanged when that folder is the parent and gets it in front otherwise.
    const wxString cwd = wxGetCwd();
    const Case cases[] = {
        {"/home/x/Documents/Stridera/Drills/a.drl", "/home/x/Documents/Stridera/", "Drills/a.drl"},
        {"/home/x/Documents/Stridera/Drills/../Music/m.mp3", "/home/x/Documents/Stridera", "Music/m.mp3"},
        {"/elsewhere/a.drl", "/home/x/Documents/Stridera/", "/elsewhere/a.drl"},
        {"relative/a.drl", cwd, "relative/a.drl"},
        {"relative/a.drl", "/nowhere", cwd + "/relative/a.drl"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(srd::misc::RemoveParentDir(c.path, c.parent), c.expected) << c.path;

    EXPECT_EQ(srd::misc::RemoveDocDir(srd::misc::GetSrdDrillsDir(true) + "a.drl"), "Drills/a.drl");
    EXPECT_EQ(srd::misc::RemoveHomeDir(_home + "/Music/m.mp3"), "Music/m.mp3");
}

TEST_F(MiscFilesTest, CopyFileContentsCopiesAndReportsFailure)
{
    // The bytes run over the whole range, with a zero at index 0 and, at index 38, 266 - 256 = 10,
    // a line feed. A copy made as text or cut at a zero would differ.
    std::string bytes(100, '\0');
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7);
    const wxString source = WriteFile("source.bin", bytes);

    EXPECT_TRUE(srd::misc::CopyFileContents(source, _home + "/copy.bin"));
    EXPECT_EQ(Read(_home + "/copy.bin"), bytes);
    // Copying a file onto itself counts as a failure, as do a missing source and a target folder
    // that does not exist; the folder is not created.
    EXPECT_FALSE(srd::misc::CopyFileContents(source, source));
    EXPECT_FALSE(srd::misc::CopyFileContents(_home + "/missing.bin", _home + "/copy2.bin"));
    EXPECT_FALSE(srd::misc::CopyFileContents(source, _home + "/no/such/folder/copy.bin"));
}

// A copy and an unpacked entry replace the file there whole: by one rename
// after a flush, never removed first, never written in place.
TEST_F(MiscFilesTest, CopiesAndUnpackedEntriesReplaceTheirFilesWhole)
{
    const wxString source = WriteFile("source.bin", "new");
    const wxString copy = WriteFile("copy.bin", "old");
    const wxString zip = WriteZip({{"a/b.txt", "b"}});
    // The first unpacking puts a/b.txt in place, so that the one further down has a file to
    // replace. The disk log starts only after it.
    ASSERT_TRUE(srd::misc::ExpandZippedFile(zip, _home + "/out"));
    const testsupport::DiskCallLog log;
    EXPECT_TRUE(srd::misc::CopyFileContents(source, copy));
    EXPECT_TRUE(log.ReplacedSafely(copy.utf8_string()));
    EXPECT_EQ(Read(copy), "new");
    EXPECT_TRUE(srd::misc::ExpandZippedFile(zip, _home + "/out"));
    EXPECT_TRUE(log.ReplacedSafely((_home + "/out/a/b.txt").utf8_string()));
}

TEST_F(MiscFilesTest, ExpandZippedFileRefusesEntriesOutsideItsFolder)
{
    // Allowed and refused entries alternate. The flag after the refused ones shows that unpacking
    // goes on, although the result as a whole is then false.
    const wxString zip = WriteZip({{"Uniforms/James/uniform.uni", "profile"},
                                   {"../escaped.txt", "outside"},
                                   {"/tmp/absolute-stridera-test.txt", "absolute"},
                                   {"Flags/f.flag", "flag"}});
    testsupport::LogCapture log;
    EXPECT_FALSE(srd::misc::ExpandZippedFile(zip, _home + "/out"));
    EXPECT_EQ(Read(_home + "/out/Uniforms/James/uniform.uni"), "profile");
    EXPECT_EQ(Read(_home + "/out/Flags/f.flag"), "flag");
    EXPECT_FALSE(wxFileExists(_home + "/escaped.txt"));
    EXPECT_FALSE(wxFileExists("/tmp/absolute-stridera-test.txt"));
    // The zip writer itself stores the absolute name without its leading
    // separator; only the ".." entry reaches the reader.
    EXPECT_EQ(log.Count(wxLOG_Error), 1);

    // Unpacking twice into one folder must succeed, since files already there are replaced.
    const wxString good = WriteZip({{"a/b.txt", "b"}});
    EXPECT_TRUE(srd::misc::ExpandZippedFile(good, _home + "/again"));
    EXPECT_TRUE(srd::misc::ExpandZippedFile(good, _home + "/again"));
    EXPECT_FALSE(srd::misc::ExpandZippedFile(_home + "/missing.zip", _home + "/again"));
}

TEST_F(MiscFilesTest, ConfigurationValuesPersistAcrossStores)
{
    // A key that was never written reads as an empty string, not as an error.
    EXPECT_EQ(srd::misc::ReadConfigValue("lastNotificationTimestamp"), "");
    srd::misc::WriteConfigValue("lastNotificationTimestamp", "2024-03-05T14:07:09Z");
    EXPECT_EQ(srd::misc::ReadConfigValue("lastNotificationTimestamp"), "2024-03-05T14:07:09Z");
    EXPECT_TRUE(wxFileExists(srd::misc::GetConfigFilePath("StrideraV2")));
    // Shows that the store lies in the test's own home folder, so writing to it leaves the user's
    // settings alone.
    EXPECT_TRUE(srd::misc::GetConfigFilePath("StrideraV2").StartsWith(_home));
}

// A store another program wrote in UTF-16 or with a byte-order mark, or in
// Windows-1252, keeps its value and is written back in plain UTF-8, which
// every later start reads again.
TEST_F(MiscFilesTest, StoresInOtherEncodingsKeepTheirValuesAndAreKeptInUtf8)
{
    // The byte E7 is a c with cedilla in Windows-1252. The literal is split after it because the
    // following "a" would otherwise be read as another hex digit.
    const std::string line = "lastNotificationTimestamp=2024-03-05T14:07:09Z\nlanguage=Fran\xE7" "ais\n";
    // Widens each byte to two with a zero as the high one, after the byte-order mark. This is
    // valid here because E7 has the same number in Unicode. The letter l, 6C, becomes 6C 00 with
    // the little end first and 00 6C with the big end first.
    const auto utf16 = [&line](bool bigEndian) {
        std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
        for (char c : line)
        {
            const char high = 0;
            bytes += bigEndian ? std::string{high, c} : std::string{c, high};
        }
        return bytes;
    };
    const struct
    {
        const char* encoding;
        std::string bytes;
    } stores[] = {
        {"UTF-16, little end first", utf16(false)},
        {"UTF-16, big end first", utf16(true)},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + wxString(line.c_str(), wxConvISO8859_1).utf8_string()},
        {"Windows-1252", line},
    };
    const wxString path = srd::misc::GetConfigFilePath("StrideraV2");
    for (const auto& store : stores)
    {
        SCOPED_TRACE(store.encoding);
        // WriteFile puts _home and a separator in front again, so both are cut off here. Each
        // round replaces the store of the round before.
        WriteFile(path.Mid(_home.length() + 1), store.bytes);
        EXPECT_EQ(srd::misc::ReadConfigValue("lastNotificationTimestamp"), "2024-03-05T14:07:09Z");
        srd::misc::WriteConfigValue("lastNotificationTimestamp", "2024-04-01T00:00:00Z");
        EXPECT_EQ(srd::misc::ReadConfigValue("lastNotificationTimestamp"), "2024-04-01T00:00:00Z");
        // Read after the write, so it also shows that writing one key keeps the others and their
        // accented letters.
        EXPECT_EQ(srd::misc::ReadConfigValue("language"), wxString::FromUTF8("Fran\xC3\xA7" "ais"));
        const std::string saved = Read(path);
        // Searching backwards from position 0 can match only at the start, so this also proves
        // that no byte-order mark is left. The next search starts at 1 and would find a second
        // entry of the key.
        EXPECT_EQ(saved.rfind("lastNotificationTimestamp=2024-04-01T00:00:00Z\n", 0), 0u) << saved;
        EXPECT_EQ(saved.find("lastNotificationTimestamp", 1), std::string::npos) << saved;
    }
}

// A NUL byte in a store (a damaged file) is dropped: the value written after
// it reads back, and the store keeps one entry of it however often it is
// written.
TEST_F(MiscFilesTest, AStoreHoldingANulByteKeepsWhatIsWrittenAfterIt)
{
    const wxString path = srd::misc::GetConfigFilePath("StrideraV2");
    // The lengths are given because a plain literal would end at its first zero byte. The second
    // store has text after the zero on the same line and a further entry below.
    for (const std::string& bytes : {std::string("a=b\0", 4), std::string("a=b\0c\nd=e\n", 10)})
    {
        SCOPED_TRACE(bytes);
        WriteFile(path.Mid(_home.length() + 1), bytes);
        // Writing twice shows that the second value replaces the first instead of being added as
        // another entry.
        for (const char* stamp : {"2024-03-05T14:07:09Z", "2024-04-01T00:00:00Z"})
        {
            srd::misc::WriteConfigValue("lastNotificationTimestamp", stamp);
            EXPECT_EQ(srd::misc::ReadConfigValue("lastNotificationTimestamp"), stamp);
        }
        const std::string saved = Read(path);
        EXPECT_EQ(saved.find('\0'), std::string::npos);
        // The first and last occurrence coincide, so the key stands there once.
        EXPECT_EQ(saved.find("lastNotificationTimestamp"), saved.rfind("lastNotificationTimestamp")) << saved;
        EXPECT_NE(saved.find("a=b"), std::string::npos) << saved;
    }
}

// A store marked as UTF-32 whose code reaches past Unicode has no text in any
// encoding: it starts afresh, and what is written then reads back.
TEST_F(MiscFilesTest, AStoreOfACodePastUnicodeStartsAfresh)
{
    const wxString path = srd::misc::GetConfigFilePath("StrideraV2");
    // FF FE 00 00 is the UTF-32 mark with the little end first. The four bytes after it give
    // A6A6A633, far above 10FFFF, the last code of Unicode.
    WriteFile(path.Mid(_home.length() + 1), std::string("\xFF\xFE\0\0\x33\xA6\xA6\xA6", 8));
    EXPECT_EQ(srd::misc::ReadConfigValue("lastNotificationTimestamp"), "");
    srd::misc::WriteConfigValue("lastNotificationTimestamp", "2024-04-01T00:00:00Z");
    EXPECT_EQ(srd::misc::ReadConfigValue("lastNotificationTimestamp"), "2024-04-01T00:00:00Z");
    EXPECT_EQ(Read(path), "lastNotificationTimestamp=2024-04-01T00:00:00Z\n");
}

TEST_F(MiscFilesTest, AtomicWritesReplaceTheFileWhole)
{
    const wxString path = WriteFile("settings.cfg", "old");
    EXPECT_TRUE(srd::misc::WriteFileAtomically(path, "new content"));
    EXPECT_EQ(Read(path), "new content");
    // Nothing left beside it (the program's own folders below keep notes of
    // their own).
    wxArrayString files;
    // Hidden files are listed too, so a leftover temporary file with a leading dot would count.
    // Without the flag for folders the search stays at the top level.
    wxDir::GetAllFiles(_home, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 1u);
    EXPECT_FALSE(srd::misc::WriteFileAtomically(_home + "/no/folder/x.cfg", "x"));
}

TEST_F(MiscFilesTest, AtomicWritesThroughAStreamKeepTheOldFileOnAnyFailure)
{
    const wxString path = WriteFile("drill.drl", "old");
    // Larger than the stream's buffer, so it reaches the file in pieces.
    const std::string large(200 * 1000, 'x');
    // The callback's result decides whether the new content takes the place of the old file.
    EXPECT_TRUE(srd::misc::WriteFileAtomically(path, [&](std::ostream& out) { return bool(out << large); }));
    EXPECT_EQ(Read(path), large);

    WriteFile("drill.drl", "old");
    // The text is written first and the expression then yields false, so this is a failure after
    // some output and not before it.
    EXPECT_FALSE(srd::misc::WriteFileAtomically(path, [](std::ostream& out) { return out << "half" && false; }));
    EXPECT_EQ(Read(path), "old");
    // An exception from the callback reaches the caller unchanged, and the old content stays as
    // after a plain failure.
    EXPECT_THROW(srd::misc::WriteFileAtomically(path,
                                                [](std::ostream& out) -> bool {
                                                    out << "half";
                                                    throw std::runtime_error("failed");
                                                }),
                 std::runtime_error);
    EXPECT_EQ(Read(path), "old");
    wxArrayString files;
    wxDir::GetAllFiles(_home, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    // Covers the success and both failures above: none of them left a temporary file behind.
    EXPECT_EQ(files.size(), 1u);
}

TEST_F(MiscFilesTest, LocateMissingFileAsksThenLetsTheUserChoose)
{
    // Answering no leaves the path as it was, and no file dialog is opened.
    auto prompts = PromptsDouble::Install(wxNO);
    wxString path = "/shows/Old.Sdr";
    EXPECT_FALSE(srd::misc::LocateMissingFile(path));
    EXPECT_EQ(path, "/shows/Old.Sdr");
    ASSERT_EQ(prompts->asked.size(), 1u);
    EXPECT_NE(prompts->asked[0].Find("\"Old.Sdr\""), wxNOT_FOUND);
    EXPECT_TRUE(prompts->fileFolders.empty());

    prompts = PromptsDouble::Install(wxYES, "/found/New.Sdr");
    // This name gets a message of its own instead of the question that quotes the missing file.
    // Installing a new double also starts new records, so asked[0] belongs to this call.
    wxString marker = "DoesNotExist.Sdr";
    EXPECT_TRUE(srd::misc::LocateMissingFile(marker));
    EXPECT_EQ(marker, "/found/New.Sdr");
    EXPECT_TRUE(prompts->asked[0].StartsWith("No show file (.Sdr) can be found for this drill,\n"));

    // The user agrees to search but chooses no file, which counts as not found. The dialog starts
    // in the folder of the missing file.
    prompts = PromptsDouble::Install(wxYES, "");
    path = "/shows/Old.Sdr";
    EXPECT_FALSE(srd::misc::LocateMissingFile(path));
    EXPECT_EQ(prompts->fileFolders.at(0), "/shows");
}

TEST(MiscTest, FitTextToWidthKeepsTheLongestPrefixThatFits)
{
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(wxFontInfo(12).Family(wxFONTFAMILY_SWISS));
    const wxString text = "Performance detail";
    EXPECT_EQ(srd::misc::FitTextToWidth(dc, text, 10000, "..."), text);
    // Even without any room the first character is kept, so the result is never just the dots.
    EXPECT_EQ(srd::misc::FitTextToWidth(dc, text, 0, "..."), "P...");
    // The width is measured with the dots, so "Performance" fits exactly and one more character
    // would not. It also shows that the dots count towards the width.
    const int width = dc.GetTextExtent("Performance...").GetWidth();
    EXPECT_EQ(srd::misc::FitTextToWidth(dc, text, width, "..."), "Performance...");
}
