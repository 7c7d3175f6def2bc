// Prop files: a box and a combined prop read back as written, files of the
// older prop layouts, and damaged or hostile files refused whole.
#include <gtest/gtest.h>

#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "performers/PerformerTestSupport.h"
#include "support/LogCapture.h"
#include "support/PromptsDouble.h"
#include "support/TestFiles.h"
#include "tools/equipment/PropFile.h"

#include <wx/filename.h>

#include <sstream>

namespace
{
// A prop object written directly (no pointer record) in the layout of an
// older class version, as the second reading pass takes it.
template <int Version>
struct OldProp
{
    VECTOR3 size{0.375f, 0.025f, 2.0f};
    VECTOR3 colour{1, 0, 0};
    int type = 0;
    wxString modelName = "Marimba";

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        if (Version < 2)
        {
            VECTOR2 scale(1, 1);
            bool enabled = false;
            ar & scale & scale & scale & enabled & enabled & enabled;
        }
        ar & size & colour;
        if (Version < 2)
        {
            std::string none;
            ar & none & none & none;
        }
        if (Version >= 1)
        {
            bool isModel = type == 1;
            ar & isModel & modelName;
        }
    }
};

template <class T>
std::string Written(const T& object)
{
    std::ostringstream out;
    {
        srd::archive::OutputArchive archive(out);
        archive << object;
    }
    return out.str();
}
} // namespace

BOOST_CLASS_VERSION(OldProp<0>, 0)
BOOST_CLASS_VERSION(OldProp<1>, 1)

TEST(PropFileTest, ABoxReadsBackAsWritten)
{
    const wxString folder = testsupport::TempFolder("props");
    Prop box(VECTOR3(0.4f, 0.05f, 0.3f), VECTOR3(0.25f, 0.5f, 0.75f));
    box.SetType(kPropCutout, true);
    box.SetModelName("Gong");
    box.GetFace(0).SetPath("front.png");
    box.SetTextureEnabled(0, true);
    box.SetTextureEnabled(5, true);
    box.SetStandable(false);
    box.SetAngle(30.0f);
    box.SetPosition(VECTOR3(0.5f, -0.25f, 0.0f));
    const wxString path = folder + "/box.prp";
    ASSERT_TRUE(PropFile::Write(path, box));
    testsupport::WriteCorpusSeed("PropFile", "seed-box.prp", PropFile::ToText(box));

    // The front's picture is missing: the user is asked, and does not find
    // it; the face keeps its path.
    const auto prompts = PromptsDouble::Install(wxNO);
    const PropFile::Read read = PropFile::FromFile(path);
    ASSERT_TRUE(read.ok) << read.what;
    EXPECT_EQ(prompts->asked.size(), 1u);
    const auto* single = dynamic_cast<const Prop*>(read.prop.get());
    ASSERT_TRUE(single);
    EXPECT_EQ(single->GetSize(), box.GetSize());
    EXPECT_EQ(single->GetColour(), box.GetColour());
    EXPECT_EQ(single->GetType(), kPropCutout);
    EXPECT_EQ(single->GetModelName(), "Gong");
    EXPECT_EQ(single->GetFace(0).GetPath(), "front.png");
    EXPECT_TRUE(single->GetFace(0).IsEnabled());
    EXPECT_TRUE(single->GetFace(5).IsEnabled());
    EXPECT_FALSE(single->GetFace(3).IsEnabled());
    EXPECT_FALSE(single->IsStandable());
    EXPECT_EQ(single->GetAngle(), 30.0f);
    EXPECT_EQ(single->GetPosition(), box.GetPosition());
}

TEST(PropFileTest, ACombinedPropKeepsItsPartsWhereTheyStand)
{
    PropMulti multi;
    multi.AddProp(new Prop(), 0.0f, VECTOR3());
    multi.AddProp(new Prop(VECTOR3(0.1f, 0.1f, 0.1f), VECTOR3(0, 1, 0)), 90.0f, VECTOR3(1, 0, 0));
    multi.AddProp(new Prop(), -45.0f, VECTOR3(0, -1.5f, 0));
    const std::string text = PropFile::ToText(multi);
    testsupport::WriteCorpusSeed("PropFile", "seed-combined.prp", text);

    const PropFile::Read read = PropFile::FromBytes(text);
    ASSERT_TRUE(read.ok && read.prop && read.prop->IsMulti()) << read.what;
    const auto& parts = static_cast<const PropMulti&>(*read.prop);
    ASSERT_EQ(parts.GetCount(), 3);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(parts.GetProp(i)->GetAngle(), multi.GetProp(i)->GetAngle()) << i;
        EXPECT_EQ(parts.GetProp(i)->GetPosition(), multi.GetProp(i)->GetPosition()) << i;
    }
    EXPECT_EQ(parts.GetProp(1)->GetSize(), VECTOR3(0.1f, 0.1f, 0.1f));
}

TEST(PropFileTest, FilesOfOlderLayoutsAndTheEmptyFile)
{
    testsupport::LogCapture log;
    {
        // Version 0 stored no type and the full width, halved as the prop
        // reads it.
        const PropFile::Read read = PropFile::FromBytes(Written(OldProp<0>()));
        ASSERT_TRUE(read.ok) << read.what;
        const auto* prop = dynamic_cast<const Prop*>(read.prop.get());
        ASSERT_TRUE(prop);
        EXPECT_EQ(prop->GetType(), kPropRectangularPrism);
        EXPECT_FLOAT_EQ(prop->GetSize().x, 0.1875f);
        EXPECT_FLOAT_EQ(prop->GetSize().z, 2.0f);
    }
    // A model name with folders, as a file written on another machine
    // keeps it, is the bare name of a pit model, which then loads; one that
    // names a model of the program's own stays.
    const std::pair<const char*, const char*> names[] = {
        {"C:\\Program Files\\Stridera\\data\\Pit\\Marimba.cfg", "Marimba"},
        {"/home/other/data/Pit/Gong.cfg", "Gong"},
        {"data/Pit/Marimba.cfg", "data/Pit/Marimba.cfg"},
        {"Marimba", "Marimba"}};
    for (const auto& [stored, kept] : names)
    {
        OldProp<1> old;
        old.type = 1;
        old.modelName = stored;
        const PropFile::Read read = PropFile::FromBytes(Written(old));
        ASSERT_TRUE(read.ok) << read.what;
        EXPECT_EQ(static_cast<const Prop&>(*read.prop).GetModelName(), kept) << stored;
        EXPECT_TRUE(static_cast<const Prop&>(*read.prop).HasModel()) << stored;
    }
    {
        // What a file holding the null pointer reads as: no prop, no error.
        const PropBase* none = nullptr;
        const PropFile::Read read = PropFile::FromBytes(Written(none));
        EXPECT_TRUE(read.ok);
        EXPECT_FALSE(read.prop);
    }
}

TEST(PropFileTest, DamagedFilesAreRefusedWhole)
{
    testsupport::LogCapture log;
    PropMulti multi;
    multi.AddProp(new Prop(), 0.0f, VECTOR3());
    multi.AddProp(new Prop(), 0.0f, VECTOR3());
    const std::string good = PropFile::ToText(multi);
    std::string hugeCount = good;
    const std::size_t at = hugeCount.find(" 2 0 ");
    ASSERT_NE(at, std::string::npos);
    hugeCount.replace(at, 5, " 999999999 0 ");
    std::string longName = good;
    longName.replace(longName.find("9 PropMulti"), 11, "99999999999 PropMulti");
    const std::pair<const char*, std::string> cases[] = {
        {"garbage", "this is not a prop"},
        {"empty", ""},
        {"cut short", good.substr(0, good.size() / 2)},
        {"a huge part count", hugeCount},
        {"a huge class name", longName},
        {"a newer prop", testsupport::WithNewerTopVersion(Written(Prop()))},
    };
    for (const auto& [what, bytes] : cases)
    {
        const PropFile::Read read = PropFile::FromBytes(bytes);
        EXPECT_FALSE(read.ok) << what;
        EXPECT_FALSE(read.prop) << what;
        EXPECT_FALSE(read.what.empty()) << what;
    }
    EXPECT_FALSE(PropFile::FromFile("/nonexistent/folder/none.prp").ok);
}
