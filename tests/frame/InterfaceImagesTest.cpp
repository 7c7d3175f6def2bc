// Every interface image the program names: it exists beside the program,
// is of the format its name says (read with that format named), and has the
// size its control depends on. Controls that take their outline from the
// image get a transparent GIF index, and the RGBA images keep their alpha.
#include <gtest/gtest.h>

#include <wx/image.h>

#include "support/TestFiles.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace
{
// One row of the table that EveryImageHasItsFormatAndSize checks. The expected format is not
// stored, since it follows from the extension in path.
struct Contract
{
    std::string path; // below bitmaps/
    int width;        // 0: the contract leaves it free
    int height;
    bool shaped;      // a transparent index (GIF) or alpha (PNG) is required
};

// Collects the rows for AllImages. The two Add overloads differ in their arguments: lists of bases
// and suffixes make a row for each combination, a single path makes one row.
class Contracts
{
public:
    // One row per base and suffix.
    void Add(const std::string& folder, const std::vector<std::string>& bases,
             const std::vector<std::string>& suffixes, int w, int h, bool shaped = false)
    {
        // Two bases with three suffixes give six rows: Button68 and Button68G with "_off.gif",
        // "_click.gif" and "_over.gif" name six files.
        for (const std::string& base : bases)
            for (const std::string& suffix : suffixes)
                rows.push_back({folder + base + suffix, w, h, shaped});
    }
    void Add(const std::string& path, int w, int h, bool shaped = false) { rows.push_back({path, w, h, shaped}); }

    std::vector<Contract> rows;
};

// The table is used twice: its rows are checked one by one, and their number plus two must equal
// the number of files the generator writes. A new image therefore needs a row here, and a row
// entered twice would upset that count.
std::vector<Contract> AllImages()
{
    Contracts c;
    const std::string ui = "Interface/";
    // With 0 for both sizes and no shape asked for, the file must still exist, have the right
    // signature and load.
    c.Add(ui + "CaptionBar.gif", 0, 0);
    c.Add(ui, {"PanelClose_inactive", "PanelClose_active", "ClosePane_over"}, {".gif"}, 0, 0, true);
    // Only the width is fixed here; the height may be anything.
    c.Add(ui + "BGFade.gif", 155, 0);
    c.Add(ui + "BgDropshadow.gif", 0, 0);
    c.Add(ui + "TimePanelBKG.bmp", 0, 0);
    c.Add(ui + "AboutBG.gif", 460, 228);
    c.Add(ui + "ExportBG.gif", 0, 0);
    c.Add(ui + "ExportTitle.gif", 0, 0);
    c.Add(ui, {"Button"}, {"_off.gif", "_clickon.gif", "_over.gif", "_disabled.gif"}, 132, 18, true);
    c.Add(ui, {"ButtonG"}, {"_off.gif", "_clickon.gif", "_over.gif"}, 132, 18, true);
    c.Add(ui, {"Button68", "Button68G"}, {"_off.gif", "_click.gif", "_over.gif"}, 66, 18, true);
    // Kept apart from the other Button68 states because it is a PNG, so its shape is checked as
    // alpha and not as a GIF mask.
    c.Add(ui + "Button68_disabled.png", 66, 18, true);
    c.Add(ui, {"ArrowU", "ArrowD", "ArrowL", "ArrowR", "Button20"},
          {"_off.gif", "_click.gif", "_over.gif", "_disabled.gif"}, 20, 18, true);
    c.Add(ui, {"SpinUp", "SpinDown"}, {"_off.gif", "_click.gif", "_over.gif", "_disabled.gif"}, 20, 10, true);
    c.Add(ui, {"HeaderM", "HeaderP"}, {"_off.gif", "_click.gif", "_over.gif"}, 142, 18, true);
    c.Add(ui, {"VSliderBG", "VSlider_off", "VSlider_click"}, {".png"}, 13, 0, true);
    c.Add(ui + "HSliderBG.gif", 130, 18);
    c.Add(ui, {"HSlider_off", "HSlider_click"}, {".gif"}, 0, 18);

    c.Add("Tools/BarBG.gif", 0, 0);
    c.Add("Tools/Divider.gif", 0, 0);
    // 28 names with three suffixes make 84 rows. ToolPictogramsDifferFromEachOther has its own
    // list of the same 28 names, so a new tool has to be entered in both.
    c.Add("Tools/",
          {"Save",     "Open",    "Undo",   "Redo",     "ShowManager", "AddPerf", "Labels", "Groups", "Order",  "Sets",
           "Revert",   "Switch",  "Line",   "Curve",    "Arc",         "Block",   "Circle", "Clone",  "Rotation",
           "Follow",   "Cascade", "Facing", "Floors",   "UniformEd",   "FlagEd",  "Props",  "Camera", "Display"},
          {"_off.gif", "_click.gif", "_onover.gif"}, 39, 39);
    // Of the tools above, only these two have a row for a disabled state.
    c.Add("Tools/", {"Undo", "Redo"}, {"_disabled.gif"}, 39, 39);

    c.Add("Toggles/", {"ToggleBG", "ToggleEnder", "ToggleSplit"}, {".gif"}, 0, 0);
    c.Add("Toggles/", {"Print", "3D", "2D"}, {"_off.gif", "_click.gif", "_onover.gif", "_disabled.gif"}, 50, 24);
    c.Add("Toggles/",
          {"EditPath", "Editform", "EditPerformer", "RecSelect", "LassoSelect", "ProxSelect", "Snap", "Grid",
           "PathFrom", "PathTo", "PathColour", "AllPaths", "Tags", "Groups", "Forms", "Props", "CanTex", "Performers",
           "PerfType", "PaperMode", "FollowCam", "AutoFitCam", "Scenery"},
          {"_off.gif", "_click.gif", "_onover.gif", "_disabled.gif"}, 25, 24);
    c.Add("Toggles/", {"SelectorOFF", "SelectorON", "SelectorDISABLED"}, {".gif"}, 0, 0);
    c.Add("Toggles/", {"Radio_OFF", "Radio_ON", "Radio_DISABLED"}, {".gif"}, 0, 0, true);

    c.Add("Timeline/", {"PlaybackRangeBegin", "PlaybackRangeEnd", "MultiRangeBegin", "MultiRangeEnd"}, {".bmp"}, 16,
          8);
    c.Add("Timeline/FlowSelector.gif", 0, 0, true);
    c.Add("Timeline/", {"LightRow", "DarkRow", "TimeRow"}, {".gif"}, 0, 0);
    c.Add("Timeline/MediaFade.gif", 2, 8);
    // The names are used letter for letter as file names, so a spelling such as FristSet can only
    // change together with the file.
    c.Add("Playback/", {"FristSet", "PrevSet", "NextSet", "LastSet"}, {"_off.gif", "_click.gif", "_over.gif"}, 25, 18);
    c.Add("Playback/", {"PlayOff", "PlayOn"}, {"_off.gif", "_over.gif", "_click.gif"}, 50, 18);
    c.Add("EventTools/",
          {"Turtle", "Bunny", "Loop", "AllignFollowing", "Snap", "LockSets", "Primary", "Secondary", "Metro", "Prepend",
           "AddSet"},
          {"_off.gif", "_on.gif", "_over.gif"}, 25, 18);
    c.Add("EventTools/", {"InsertSub", "DeleteSet", "Zoom"}, {"_off.gif", "_click.gif", "_over.gif"}, 25, 18);
    c.Add("EventTools/", {"EventClose", "EventOpen"}, {"_off.gif", "_over.gif", "_click.gif"}, 25, 18);
    c.Add("EventTools/", {"VolLeft", "VolRight"}, {".gif"}, 0, 18);
    c.Add("EventTools/VolBG.gif", 69, 18);
    c.Add("EventTools/", {"VolSlider_off", "VolSlider_click"}, {".png"}, 0, 18, true);

    // The same size that the wizard background has when it is first asked for, as
    // InterfaceBitmapsTest expects.
    c.Add("Wizard/wizBG.gif", 800, 360);
    c.Add("Wizard/", {"wizVbut_static", "wizVbut_over", "wizVbut_disabled"}, {".png"}, 32, 32, true);
    c.Add("Wizard/", {"wizWelcome", "logoSmall", "wizDivider"}, {".gif"}, 0, 0);

    c.Add("Stridera.png", 512, 128);
    return c.rows;
}

// Returns what follows the last dot, "gif" for "Tools/BarBG.gif", in the case it is written.
// Without a dot, rfind gives npos, which wraps to 0 when 1 is added, and the whole path comes
// back.
std::string Extension(const std::string& path)
{
    return path.substr(path.rfind('.') + 1);
}

// The first bytes of the file, which name its real format.
std::string Magic(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // Thirty bytes reach past offset 28, the furthest one the format check looks at.
    std::string bytes(30, '\0');
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A short file gives only the bytes that were read, and a file that cannot be opened gives an
    // empty string, which the caller reports as missing.
    bytes.resize(static_cast<size_t>(file.gcount()));
    return bytes;
}

} // namespace

class InterfaceImagesTest : public ::testing::Test
{
protected:
    // Without the handlers wxImage could not decode GIF or PNG; only the BMP handler is there from
    // the start.
    void SetUp() override { wxInitAllImageHandlers(); }
};

TEST_F(InterfaceImagesTest, EveryImageHasItsFormatAndSize)
{
    for (const Contract& row : AllImages())
    {
        // Adds the image's path to each failure below, since the messages themselves do not name
        // the file.
        SCOPED_TRACE(row.path);
        const std::string path = "bitmaps/" + row.path;
        const std::string ext = Extension(row.path);
        const std::string magic = Magic(path);
        // Being an ASSERT, this ends the test at the first missing file, while a wrong signature
        // or size is noted and the loop goes on.
        ASSERT_GE(magic.size(), 26u) << "missing or empty";
        wxBitmapType type = wxBITMAP_TYPE_INVALID;
        if (ext == "gif")
        {
            // The older GIF87a has no transparent index, so the shaped images depend on this
            // version.
            EXPECT_EQ(magic.substr(0, 6), "GIF89a");
            type = wxBITMAP_TYPE_GIF;
        }
        else if (ext == "bmp")
        {
            EXPECT_EQ(magic.substr(0, 2), "BM");
            // In a BMP with the common info header, offset 28 holds the low byte of the bits per
            // pixel.
            EXPECT_EQ(static_cast<unsigned char>(magic[28]), 24) << "24-bit";
            type = wxBITMAP_TYPE_BMP;
        }
        else
        {
            // A PNG starts with a byte that is not a letter, so its name begins at offset 1.
            // Extensions other than gif and bmp all end up here.
            EXPECT_EQ(magic.substr(1, 3), "PNG");
            type = wxBITMAP_TYPE_PNG;
        }
        wxImage image;
        // Naming the type keeps wxImage from detecting the format itself, so a file whose content
        // does not fit its extension fails to load.
        ASSERT_TRUE(image.LoadFile(path, type));
        if (row.width)
            EXPECT_EQ(image.GetWidth(), row.width);
        if (row.height)
            EXPECT_EQ(image.GetHeight(), row.height);
        // wxImage turns a GIF's transparent index into a mask, while a PNG's transparency arrives
        // as an alpha channel.
        if (row.shaped)
            EXPECT_TRUE(ext == "gif" ? image.HasMask() : image.HasAlpha()) << "no transparent part";
    }
}

TEST_F(InterfaceImagesTest, StatesOfAControlLookDifferent)
{
    // A state drawn like another would leave the user guessing.
    const std::vector<std::vector<std::string>> sets = {
        {"Interface/Button_off.gif", "Interface/Button_over.gif", "Interface/Button_clickon.gif",
         "Interface/Button_disabled.gif"},
        {"Interface/ArrowL_off.gif", "Interface/ArrowL_over.gif", "Interface/ArrowL_click.gif",
         "Interface/ArrowL_disabled.gif"},
        {"Tools/Line_off.gif", "Tools/Line_onover.gif", "Tools/Line_click.gif"},
        {"Toggles/Grid_off.gif", "Toggles/Grid_onover.gif", "Toggles/Grid_click.gif", "Toggles/Grid_disabled.gif"},
        {"Toggles/Radio_OFF.gif", "Toggles/Radio_ON.gif", "Toggles/Radio_DISABLED.gif"},
        {"Interface/HeaderM_off.gif", "Interface/HeaderP_off.gif"},
    };
    // Starting j after i compares each pair once and no image with itself: a set of four states
    // gives six pairs.
    for (const auto& set : sets)
        for (size_t i = 0; i < set.size(); ++i)
            for (size_t j = i + 1; j < set.size(); ++j)
            {
                wxImage a("bitmaps/" + set[i], wxBITMAP_TYPE_GIF);
                wxImage b("bitmaps/" + set[j], wxBITMAP_TYPE_GIF);
                ASSERT_TRUE(a.IsOk() && b.IsOk()) << set[i] << " " << set[j];
                // Three bytes, red, green and blue, for each pixel. The length comes from the
                // first image and is used for both, so the images of a set must be equal in size.
                const size_t bytes = static_cast<size_t>(a.GetWidth()) * a.GetHeight() * 3;
                // The length is passed along because the pixels may contain zero bytes, at which a
                // plain C string would end.
                EXPECT_NE(std::string(reinterpret_cast<const char*>(a.GetData()), bytes),
                          std::string(reinterpret_cast<const char*>(b.GetData()), bytes))
                    << set[i] << " looks like " << set[j];
            }
}

TEST_F(InterfaceImagesTest, ToolPictogramsDifferFromEachOther)
{
    const std::vector<std::string> tools = {"Save",  "Open",   "Undo",   "Redo",    "ShowManager", "AddPerf",
                                            "Labels", "Groups", "Order",  "Sets",    "Revert",      "Switch",
                                            "Line",  "Curve",  "Arc",    "Block",   "Circle",      "Clone",
                                            "Rotation", "Follow", "Cascade", "Facing", "Floors",   "UniformEd",
                                            "FlagEd", "Props",  "Camera", "Display"};
    std::vector<std::string> seen;
    for (const std::string& tool : tools)
    {
        wxImage image("bitmaps/Tools/" + tool + "_off.gif", wxBITMAP_TYPE_GIF);
        ASSERT_TRUE(image.IsOk()) << tool;
        // Relies on the 39 by 39 size that the table demands of the tools: 4563 bytes for each
        // picture.
        const std::string pixels(reinterpret_cast<const char*>(image.GetData()), 39 * 39 * 3);
        // Each picture is compared with all earlier ones, which covers every pair. One entry is
        // added per tool, so seen[i] belongs to tools[i] and the message can name the twin.
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_NE(pixels, seen[i]) << tool << " looks like " << tools[i];
        seen.push_back(pixels);
    }
}

TEST_F(InterfaceImagesTest, GeneratorMakesTheSameBytesEveryTime)
{
    // The build ran the generator once; a second run must match it byte for
    // byte. The font is the one the build names.
    const std::string again = testsupport::TempFolder("interface-again");
    // The paths are relative, so the test has to run in the folder that holds both the generator
    // and bitmaps. The target folder is not quoted and must not contain spaces.
    const std::string command = "./generate_interface /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf " + again;
    ASSERT_EQ(std::system(command.c_str()), 0);
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(again))
    {
        // The iterator also yields the subfolders, which have no bytes to compare and must not be
        // counted.
        if (!entry.is_regular_file())
            continue;
        // The loop sees only what the second run wrote, so the total is needed to notice a file
        // that has a row in the table but was not made.
        ++files;
        // The path below the new folder, for example Tools/BarBG.gif, is looked up under bitmaps
        // to find the build's copy.
        const std::filesystem::path relative = std::filesystem::relative(entry.path(), again);
        std::ifstream fresh(entry.path(), std::ios::binary);
        std::ifstream built(std::filesystem::path("bitmaps") / relative, std::ios::binary);
        const std::string a((std::istreambuf_iterator<char>(fresh)), std::istreambuf_iterator<char>());
        const std::string b((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
        // Files that cannot be read give empty strings, and two of those would be equal, so an
        // empty result counts as a failure.
        EXPECT_TRUE(!a.empty() && a == b) << relative.string();
    }
    // Besides the images, the printed page's two lock icons (SVG).
    EXPECT_EQ(files, static_cast<int>(AllImages().size()) + 2);
}
