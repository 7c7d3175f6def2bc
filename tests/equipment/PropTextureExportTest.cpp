// The pictures of props copied into an archive being written: each file
// once, a different file of a taken name under a name of its own, missing
// files left out with their paths kept; and a show archive whose props'
// pictures share a file name keeps both pictures.
#include <gtest/gtest.h>

#include "core/SingletonRegistry.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "equipment/PropTextureExport.h"
#include "files/ShowArchiveWriter.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"

#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <map>
#include <set>
#include <string>

namespace
{
using testsupport::ReadZip;

std::map<std::string, std::string> Entries(const wxString& zip)
{
    std::map<std::string, std::string> entries;
    for (const auto& [name, bytes] : ReadZip(zip))
        entries[name] = bytes;
    return entries;
}

class PropTextureExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SingletonRegistry::ResetAll();
        folder = testsupport::TempFolder("prop-export");
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    // A picture file holding the text, which is all the export copies.
    wxString File(const wxString& relative, const std::string& bytes)
    {
        const wxString path = folder + "/" + relative;
        testsupport::WriteBytes(path.utf8_string(), bytes);
        return path;
    }

    wxString folder;
};

TEST_F(PropTextureExportTest, EachFileIsStoredOnceAndATakenNameGetsOneOfItsOwn)
{
    const wxString red = File("a/flag.png", "red flag");
    const wxString blue = File("b/flag.png", "blue flag");
    const wxString green = File("b/flag(1).png", "green flag");
    const wxString shared = File("a/wood.jpg", "wood");

    Prop first;
    for (int slot = 0; slot < Prop::kFaces; ++slot)
        first.GetFace(slot).SetPath(shared);
    first.GetFace(0).SetPath(red);
    first.GetFace(1).SetPath(folder + "/a/gone.png");
    Prop second;
    second.GetFace(0).SetPath(blue);
    second.GetFace(2).SetPath(shared);
    PropMulti section;
    section.AddProp(new Prop(), 0, VECTOR3());
    section.GetProp(0)->GetFace(3).SetPath(green);
    section.AddProp(new Prop(), 0, VECTOR3());
    section.GetProp(1)->GetFace(4).SetPath(folder + "/a/../b/flag.png");

    const wxString zipPath = folder + "/out.zip";
    {
        wxFFileOutputStream file(zipPath, "wb");
        wxZipOutputStream zip(file, -1, wxConvUTF8);
        std::set<wxString> names;
        ZipEntrySources sources;
        EXPECT_TRUE(ExportPropTexturesToZip(first, zip, names, sources));
        EXPECT_TRUE(ExportPropTexturesToZip(second, zip, names, sources));
        EXPECT_TRUE(ExportPropMultiTexturesToZip(section, zip, names, sources));
    }
    EXPECT_EQ(Entries(zipPath), (std::map<std::string, std::string>{{"Props/flag.png", "red flag"},
                                                                      {"Props/wood.jpg", "wood"},
                                                                      {"Props/flag(1).png", "blue flag"},
                                                                      {"Props/flag(1)(1).png", "green flag"}}));
    EXPECT_EQ(testsupport::ZipEntryNames(zipPath).size(), 4u) << "nothing stored twice";
    EXPECT_EQ(first.GetFace(0).GetPath(), "Props/flag.png");
    EXPECT_EQ(first.GetFace(5).GetPath(), "Props/wood.jpg");
    EXPECT_EQ(first.GetFace(1).GetPath(), folder + "/a/gone.png") << "a missing file keeps its path";
    EXPECT_EQ(second.GetFace(0).GetPath(), "Props/flag(1).png");
    EXPECT_EQ(second.GetFace(2).GetPath(), "Props/wood.jpg");
    EXPECT_EQ(section.GetProp(0)->GetFace(3).GetPath(), "Props/flag(1)(1).png");
    EXPECT_EQ(section.GetProp(1)->GetFace(4).GetPath(), "Props/flag(1).png") << "the same file by another path";
}

TEST_F(PropTextureExportTest, AShowArchiveKeepsBothPicturesOfOneNameAndPutsThePathsBack)
{
    const wxString red = File("a/flag.png", "red flag");
    const wxString blue = File("b/flag.png", "blue flag");
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    std::vector<boost::shared_ptr<Performer>> carriers;
    for (const wxString& picture : {red, blue})
    {
        auto performer = list->AddNewPerformer(0.0f, 0.0f, "James");
        performer->SetHasProp(true);
        auto prop = std::make_unique<Prop>();
        prop->GetFace(0).SetPath(picture);
        performer->SetProp(prop.release());
        carriers.push_back(performer);
    }
    const wxString archive = folder + "/show.Stridera";
    ShowArchiveWriter writer(archive);
    writer.AddProps();
    auto face = [&](int i) { return static_cast<Prop*>(carriers[i]->GetProp())->GetFace(0).GetPath(); };
    // While the drill is written, each prop names its own entry.
    EXPECT_EQ(face(0), "Props/flag.png");
    EXPECT_EQ(face(1), "Props/flag(1).png");
    ASSERT_TRUE(writer.Commit());
    writer.RestorePaths();
    EXPECT_EQ(face(0), red);
    EXPECT_EQ(face(1), blue);
    const auto entries = Entries(archive);
    EXPECT_EQ(entries.at("Props/flag.png"), "red flag");
    EXPECT_EQ(entries.at("Props/flag(1).png"), "blue flag");
}
} // namespace
