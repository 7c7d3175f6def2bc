// A model kind's parts list and animation files as tables of edge cases,
// and the kind's loading as a whole.
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"

#include <cal3d/coremodel.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace
{
namespace fs = std::filesystem;
using testsupport::LogCapture;

// A kind folder holding a parts list of the text and the files given.
std::string KindFolder(const std::string& name, const std::string& parts)
{
    // The row's name becomes a folder name below kinds, so two rows of the same name would write
    // over each other's ModelParts.cfg.
    const std::string folder = testsupport::TempFolder("kinds/" + name);
    testsupport::WriteBytes(folder + "/ModelParts.cfg", parts);
    // Well-formed XML whose root is REGION. The last row of the table names it in its Animations
    // line, so what fails there is the root, not a missing file or bad syntax.
    testsupport::WriteBytes(folder + "/region.xml", "<REGION><ANIMATION NAME=\"A\"/></REGION>\n");
    return folder;
}

// One parts list and what reading it must leave behind. The parts are counted even where the read
// fails: a bad line ends the reading but keeps the parts begun before it, so "Name = A" and then a
// bad line gives false and one part.
struct PartsRow
{
    const char* name;
    std::string text;
    bool read;
    int parts;
    // The last part's mesh and id.
    std::string mesh;
    // A part without an Id line has -1. An Id line always sets a number: x12 gives 0, and 12ab
    // gives 12.
    int id;
    std::string logged;
};

TEST(ModelPartsList, ReadsItsLinesByTheRules)
{
    // The first two rows differ only in the closing line feed: without it the Mesh line has no
    // effect and the mesh stays empty. Line numbers in messages count every line of the file, so
    // two comments, a line of one tab and a Name put the bad Colour line at 5.
    const PartsRow rows[] = {
        {"last line without line feed", "Name = A\nMesh = a.xmf", true, 1, "", -1, ""},
        {"last line with line feed", "Name = A\nMesh = a.xmf\n", true, 1, "a.xmf", -1, ""},
        {"no blanks, then blanks and tabs", "Name=A\nName \t=\t B\nId=7\n", true, 2, "", 7, ""},
        {"CR LF", "Name = A\r\nId = 1820\r\nMesh = a.xmf\r\n", true, 1, "a.xmf", 1820, ""},
        {"id not a number", "Name = A\nId = x12\n", true, 1, "", 0, ""},
        {"id with leading digits", "Name = A\nId = 12ab\n", true, 1, "", 12, ""},
        {"blanks ending a value kept", "Name = A\nMesh = a.xmf \n", true, 1, "a.xmf ", -1, ""},
        {"empty value", "Name = A\nMesh =\n", true, 1, "", -1, ""},
        {"key without =", "Name = A\nMesh a.xmf\n", false, 1, "", -1, "ModelParts.cfg(2): Invalid syntax."},
        {"comments and a tab line count", "# parts\n   # indented\n\t\nName = A\nColour = red\n", false, 1, "", -1,
         "ModelParts.cfg(5): Invalid syntax."},
        {"wrong case", "Name = A\nmesh = a.xmf\n", false, 1, "", -1, "ModelParts.cfg(2): Invalid syntax."},
        {"part key before the first name", "Id = 3\nName = A\n", false, 0, "", -1,
         "ModelParts.cfg(1): Invalid syntax."},
        {"animations of the wrong root", "Name = A\nAnimations = region.xml\n", true, 1, "", -1,
         "Failed to load animations from file="},
    };
    for (const PartsRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string folder = KindFolder(row.name, row.text);
        ModelGroup group("James");
        LogCapture log;
        // Both captures have to stand before the read, because a syntax error shows up on the
        // error stream and the other failures in the log.
        testing::internal::CaptureStderr();
        EXPECT_EQ(row.read, group.LoadUniformParts(folder));
        const std::string errorStream = testing::internal::GetCapturedStderr();
        // Fatal on a mismatch, since back() below must not be called on an empty list.
        ASSERT_EQ(row.parts, static_cast<int>(group.GetParts().size()));
        if (row.parts > 0)
        {
            const ModelPart& last = *group.GetParts().back();
            EXPECT_EQ(row.mesh, std::string(last.mesh.utf8_str()));
            EXPECT_EQ(row.id, last.bodyPartId);
            EXPECT_EQ(0, last.materialSet);
            EXPECT_TRUE(last.notHighlighted);
            EXPECT_EQ(wxColour(255, 255, 255), last.highlightColour);
        }
        // A syntax error is told on the error stream alone.
        const bool syntax = row.logged.find("Invalid syntax") != std::string::npos;
        // The stream names the file by its full path, so the folder is put before the row's text,
        // giving for example ".../ModelParts.cfg(2): Invalid syntax."
        if (syntax)
            EXPECT_NE(std::string::npos, errorStream.find(folder + "/" + row.logged)) << errorStream;
        if (row.logged.empty() || syntax)
            EXPECT_EQ(0, log.Count(wxLOG_Warning) + log.Count(wxLOG_Error));
        else
            EXPECT_TRUE(log.Contains(row.logged));
    }
    // The folder "none" is never created. A missing parts list makes the read return false without
    // a warning or an error, which leaves the reporting to the caller.
    ModelGroup missing("James");
    LogCapture log;
    EXPECT_FALSE(missing.LoadUniformParts(testsupport::TempFolder("kinds") + "/none"));
    EXPECT_EQ(0, log.Count(wxLOG_Warning) + log.Count(wxLOG_Error));
}

// One ANIMATION element and the values expected from it. What the element leaves out keeps its
// default: empty name and file, no repeat, and a fade-in of 0.5.
struct XmlRow
{
    const char* name;
    std::string element;  // one ANIMATION element's children
    std::string animationName, file;
    bool repeat;
    float fadeIn;
    std::string logged;
};

// Wraps the content in a root element of the given name, after an XML declaration. With empty
// content it gives a valid file without animations, which must read as an empty list and not as
// none.
std::string Animations(const std::string& root, const std::string& content)
{
    return "<?xml version=\"1.0\"?>\n<" + root + ">" + content + "</" + root + ">\n";
}

TEST(ModelAnimationFiles, ReadTheirElementsByTheRules)
{
    // The word for repeat is compared with its case, so "True" leaves it false. A fade-in that is
    // no number keeps 0.5 and is warned about, while a second ANIMATION_FILENAME replaces the
    // first without complaint.
    const XmlRow rows[] = {
        {"all four", "<ANIMATION NAME=\"Set\"><ANIMATION_FILENAME>s.xaf</ANIMATION_FILENAME><REPEAT>true</REPEAT>"
                     "<FADEIN>0.25</FADEIN></ANIMATION>",
         "Set", "s.xaf", true, 0.25f, ""},
        {"repeat with a capital", "<ANIMATION NAME=\"A\"><REPEAT>True</REPEAT></ANIMATION>", "A", "", false, 0.5f, ""},
        {"fade-in a word", "<ANIMATION NAME=\"A\"><FADEIN>slow</FADEIN></ANIMATION>", "A", "", false, 0.5f,
         "FADEIN=slow"},
        {"no name, any order, the later wins",
         "<ANIMATION><FADEIN>1</FADEIN><OTHER/><ANIMATION_FILENAME>a</ANIMATION_FILENAME>"
         "<ANIMATION_FILENAME>b</ANIMATION_FILENAME></ANIMATION>",
         "", "b", false, 1.0f, ""},
        {"an element without text", "<ANIMATION NAME=\"A\"><ANIMATION_FILENAME/><REPEAT/></ANIMATION>", "A", "", false,
         0.5f, ""},
    };
    const std::string folder = testsupport::TempFolder("animations");
    for (const XmlRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string path = folder + "/file.xml";
        // The IGNORED element ahead of the animation shows that other children of the root are
        // passed over: the list must still hold exactly one entry.
        testsupport::WriteBytes(path, Animations("EQUIPMENT", "<IGNORED/>" + row.element));
        LogCapture log;
        const auto list = ModelGroup::LoadAnimationXML(path, "EQUIPMENT");
        ASSERT_TRUE(list);
        ASSERT_EQ(1u, list->size());
        const ModelAnimation& a = list->front();
        EXPECT_EQ(row.animationName, std::string(a.name.utf8_str()));
        EXPECT_EQ(row.file, std::string(a.fileName.utf8_str()));
        EXPECT_EQ(row.repeat, a.repeat);
        EXPECT_FLOAT_EQ(row.fadeIn, a.fadeIn);
        // Reading the XML only collects the descriptions. The id stays -1 until the animation
        // itself is loaded into a core model, as the lower body test below checks.
        EXPECT_EQ(-1, a.calId);
        if (!row.logged.empty())
            EXPECT_TRUE(log.Contains(row.logged, wxLOG_Warning));
    }
    // The root must be the one asked for; a file that is not XML reads as
    // none; no animation at all is a list all the same.
    testsupport::WriteBytes(folder + "/region.xml", Animations("REGION", ""));
    // Neither element is closed, so this fails as XML whatever root is asked for.
    testsupport::WriteBytes(folder + "/broken.xml", "<EQUIPMENT><ANIMATION>");
    EXPECT_FALSE(ModelGroup::LoadAnimationXML(folder + "/region.xml", "EQUIPMENT"));
    EXPECT_FALSE(ModelGroup::LoadAnimationXML(folder + "/broken.xml", "EQUIPMENT"));
    EXPECT_FALSE(ModelGroup::LoadAnimationXML(folder + "/none.xml", "EQUIPMENT"));
    // The same file that was refused above when asked for EQUIPMENT; only the root name asked for
    // differs.
    const auto empty = ModelGroup::LoadAnimationXML(folder + "/region.xml", "REGION");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->empty());
}

TEST(ModelAnimationFiles, LowerBodyNamesAreResolvedBelowTheBaseAndTheLaterOfTwoWins)
{
    ModelGroup group("James");
    ASSERT_TRUE(group.LoadModelFiles("Male01"));
    // Ids follow the order of adding, so the count before loading is the id the next animation
    // gets. With 10 animations loaded they are 0 to 9 and the new one is 10.
    const int before = group.GetLowerCoreModel()->getCoreAnimationCount();
    const std::string base = testsupport::TempFolder("lowerbase");
    fs::create_directories(base + "/Moves");
    // Without overwrite_existing the copy would throw if the file were still there from an earlier
    // run.
    fs::copy_file("data/LowerBody/kneel.xaf", base + "/Moves/kneel.xaf", fs::copy_options::overwrite_existing);
    // Both entries are named Down and the first names a file that does not exist. The file names
    // start with Moves/ because they are resolved from the base folder, not from the folder
    // holding this XML.
    testsupport::WriteBytes(base + "/Moves/lowerAnimations.xml",
                            Animations("REGION", "<ANIMATION NAME=\"Down\"><ANIMATION_FILENAME>Moves/missing.xaf"
                                                 "</ANIMATION_FILENAME></ANIMATION>"
                                                 "<ANIMATION NAME=\"Down\"><ANIMATION_FILENAME>Moves/kneel.xaf"
                                                 "</ANIMATION_FILENAME></ANIMATION>"));
    LogCapture log;
    group.LoadLowerBody(base + "/", "Moves");
    EXPECT_TRUE(log.Contains("Moves/missing.xaf) loading Animation failed.", wxLOG_Error));
    EXPECT_TRUE(log.Contains("ModelGroup::LoadLowerBody - Loading an Animation failed.", wxLOG_Error));
    const ModelAnimation& down = group.GetLowerAnimations().at("Down");
    EXPECT_EQ("Moves/kneel.xaf", down.fileName);
    // The failed first entry took no id, so kneel.xaf gets the very next one.
    EXPECT_EQ(before, down.calId);
}

TEST(ModelKindLoading, AKindWhoseCoreModelFailsFailsAsAWhole)
{
    // A kind folder below a data folder of its own, its lower half loading
    // and its upper half naming a skeleton that is not there.
    const std::string root = testsupport::TempFolder("brokenkind");
    // Taken before the directory changes: it gives the lower half an absolute path, and it is the
    // way back afterwards.
    const std::string resources = fs::current_path().string();
    fs::create_directories(root + "/data/Broken");
    // A parts list known to read, so that the missing skeleton is the only reason left for the
    // load to fail.
    fs::copy_file("data/Male01/ModelParts.cfg", root + "/data/Broken/ModelParts.cfg",
                  fs::copy_options::overwrite_existing);
    testsupport::WriteBytes(root + "/data/BrokenBottom.cfg",
                            "path = " + resources + "/data/LowerBody/\nskeleton = lower.xsf\n");
    testsupport::WriteBytes(root + "/data/BrokenTop.cfg", "skeleton = missing.xsf\n");
    ModelGroup group("James");
    // The instance is asked for before the load, so the check on model set 0 below covers a group
    // that had already been used.
    group.NewModelSetInstance();
    LogCapture log;
    ASSERT_EQ(0, chdir(root.c_str()));
    // The result is only stored here and checked once the directory is restored. A fatal check in
    // between would leave later tests, which open files below data/ by relative path, in the wrong
    // folder.
    const bool loaded = group.LoadModelFiles("Broken");
    ASSERT_EQ(0, chdir(resources.c_str()));
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(log.Contains("could not be loaded", wxLOG_Error));
    EXPECT_TRUE(group.GetParts().empty());
    EXPECT_EQ(nullptr, group.GetLowerCoreModel());
    EXPECT_EQ(nullptr, group.GetUpperCoreModel());
    EXPECT_TRUE(group.GetLowerAnimations().empty());
    EXPECT_EQ(nullptr, group.GetModelSet(0));

    // A kind without a parts list, or with a broken one, says no more than
    // the parts list said.
    ModelGroup none("James");
    LogCapture quiet;
    EXPECT_FALSE(none.LoadModelFiles("NoSuchKind"));
    EXPECT_TRUE(none.GetParts().empty());
    const std::string broken = root + "/data/BrokenParts/";
    fs::create_directories(broken);
    // The part A is read before the Colour line fails. The parts must be empty after
    // LoadModelFiles all the same, unlike after LoadUniformParts alone, which keeps them.
    testsupport::WriteBytes(broken + "ModelParts.cfg", "Name = A\nColour = red\n");
    ASSERT_EQ(0, chdir(root.c_str()));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(none.LoadModelFiles("BrokenParts"));
    // Ends the capture and drops the text. It must be called, as googletest allows only one
    // capture of a stream at a time.
    testing::internal::GetCapturedStderr();
    ASSERT_EQ(0, chdir(resources.c_str()));
    EXPECT_TRUE(none.GetParts().empty());
    EXPECT_EQ(0, quiet.Count(wxLOG_Warning) + quiet.Count(wxLOG_Error));
}
TEST(ModelKindLoading, ANewKindPointsAtItsFirstModelSet)
{
    ModelGroup group("James");
    EXPECT_EQ(0, group.GetCurrentModelSetIndex());
    LogCapture log;
    // Nothing was loaded and no instance made, so index 0 points at no model set yet. Drawing must
    // report that and return.
    group.RenderCurrentModelBottom(false);
    EXPECT_TRUE(log.Contains("ModelGroup::RenderCurrentModelBottom currentModel is not in range! '0'", wxLOG_Error));
}
} // namespace
