// The pictures of props copied into an archive being written: each file
// once, a different file of a taken name under a name of its own, missing
// files left out with their paths kept; and a show archive whose props'
// pictures share a file name keeps both pictures.
#include <gtest/gtest.h>

#include "core/ImageFile.h"
#include "core/SingletonRegistry.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "equipment/PropTextureExport.h"
#include "files/ShowArchiveWriter.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "support/PromptsDouble.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"
#include "tools/equipment/PropFile.h"

#include <wx/image.h>
#include <wx/log.h>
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
        ImageFile::EnsureHandlers();
        folder = testsupport::TempFolder("prop-export");
        wxFileName::Rmdir(folder, wxPATH_RMDIR_RECURSIVE);
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    }
    void TearDown() override { SingletonRegistry::ResetAll(); }

    // A picture of one colour; the export stores its bytes as they are.
    wxString File(const wxString& relative, unsigned char red)
    {
        const wxString path = folder + "/" + relative;
        wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        wxImage picture(2, 2);
        picture.SetRGB(wxRect(0, 0, 2, 2), red, 0, 0);
        EXPECT_TRUE(picture.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }

    static std::string Bytes(const wxString& path) { return testsupport::ReadBytes(path); }

    // The face shows the picture of the path, as once it was read.
    static void Show(PropTexture& face, const wxString& path)
    {
        face.SetPath(path);
        face.SetImage(wxImage(1, 1));
    }

    wxString folder;
};

TEST_F(PropTextureExportTest, EachFileIsStoredOnceAndATakenNameGetsOneOfItsOwn)
{
    const wxString red = File("a/flag.png", 255);
    const wxString blue = File("b/flag.png", 100);
    const wxString green = File("b/flag(1).png", 50);
    const wxString shared = File("a/wood.jpg", 10);

    Prop first;
    for (int slot = 0; slot < Prop::kFaces; ++slot)
        Show(first.GetFace(slot), shared);
    Show(first.GetFace(0), red);
    Show(first.GetFace(1), folder + "/a/gone.png");
    Prop second;
    Show(second.GetFace(0), blue);
    Show(second.GetFace(2), shared);
    PropMulti section;
    section.AddProp(new Prop(), 0, VECTOR3());
    Show(section.GetProp(0)->GetFace(3), green);
    section.AddProp(new Prop(), 0, VECTOR3());
    Show(section.GetProp(1)->GetFace(4), folder + "/a/../b/flag.png");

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
    EXPECT_EQ(Entries(zipPath), (std::map<std::string, std::string>{{"Props/flag.png", Bytes(red)},
                                                                      {"Props/wood.jpg", Bytes(shared)},
                                                                      {"Props/flag(1).png", Bytes(blue)},
                                                                      {"Props/flag(1)(1).png", Bytes(green)}}));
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
    const wxString red = File("a/flag.png", 255);
    const wxString blue = File("b/flag.png", 100);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    std::vector<boost::shared_ptr<Performer>> carriers;
    for (const wxString& picture : {red, blue})
    {
        auto performer = list->AddNewPerformer(0.0f, 0.0f, "James");
        performer->SetHasProp(true);
        auto prop = std::make_unique<Prop>();
        Show(prop->GetFace(0), picture);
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
    EXPECT_EQ(entries.at("Props/flag.png"), Bytes(red));
    EXPECT_EQ(entries.at("Props/flag(1).png"), Bytes(blue));
}

// A prop file from anyone names its faces' pictures, wherever they lie: only
// a file that reads as a picture is shown, and only a picture a face shows
// is stored in an archive, as it is when the archive is written. A face
// naming any other file keeps its path, and the file stays out.
TEST_F(PropTextureExportTest, OnlyFilesThatReadAsPicturesAreShownAndStored)
{
    const wxString beside = File("show/beside.png", 200);
    const wxString elsewhere = File("private/photo.png", 30);
    const wxString text = folder + "/private/hostname";
    testsupport::WriteBytes(text.utf8_string(), "a host name\n");
    const wxString changed = File("show/changed.png", 90);

    Prop written;
    written.GetFace(0).SetPath(beside);
    written.GetFace(1).SetPath(elsewhere);
    written.GetFace(2).SetPath(folder + "/show/../private/photo.png");
    written.GetFace(3).SetPath(text);
    written.GetFace(4).SetPath(changed);
    const wxString file = folder + "/show/prop.prp";
    ASSERT_TRUE(PropFile::Write(file, written));
    // The file that is no picture is asked for; the user does not find
    // another.
    const auto prompts = PromptsDouble::Install(wxNO);
    PropFile::Read read = PropFile::FromFile(file);
    EXPECT_EQ(prompts->asked.size(), 1u);
    ASSERT_TRUE(read.ok && read.prop);
    Prop& prop = *static_cast<Prop*>(read.prop.get());
    for (int face : {1, 2})
        EXPECT_TRUE(prop.GetFace(face).GetImage().IsOk()) << face;
    EXPECT_FALSE(prop.GetFace(3).GetImage().IsOk());
    EXPECT_EQ(prop.GetFace(3).GetPath(), text);
    ASSERT_TRUE(prop.GetFace(4).GetImage().IsOk());
    // Since read, the picture became something else.
    testsupport::WriteBytes(changed.utf8_string(), "not a picture any more");

    const wxString zipPath = folder + "/out.zip";
    {
        wxLogNull quiet;
        wxFFileOutputStream out(zipPath, "wb");
        wxZipOutputStream zip(out, -1, wxConvUTF8);
        std::set<wxString> names;
        ZipEntrySources sources;
        EXPECT_TRUE(ExportPropTexturesToZip(prop, zip, names, sources));
    }
    EXPECT_EQ(Entries(zipPath), (std::map<std::string, std::string>{{"Props/beside.png", Bytes(beside)},
                                                                     {"Props/photo.png", Bytes(elsewhere)}}));
    EXPECT_EQ(prop.GetFace(0).GetPath(), "Props/beside.png");
    EXPECT_EQ(prop.GetFace(2).GetPath(), "Props/photo.png");
    EXPECT_EQ(prop.GetFace(3).GetPath(), text);
}
} // namespace
