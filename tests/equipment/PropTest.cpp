// Props: their JSON form (sizes in feet x 20, positions x 10, the faces),
// archive forms of every class version, stand heights, multi props, model
// names from files, props sharing their model and faces that share one
// texture.
#include <gtest/gtest.h>

#include "app/ContentFolders.h"
#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "performers/PerformerTestSupport.h"
#include "support/LogCapture.h"
#include "support/PromptsDouble.h"
#include "support/RoundTrip.h"
#include "support/TestFiles.h"

#include <GL/gl.h>
#include <wx/frame.h>
#include <wx/glcanvas.h>

#include <cal3d/corematerial.h>
#include <cal3d/coremodel.h>

#include <filesystem>
#include <memory>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

// EmitJsonRapid adds a "props" array to the object it is given instead of returning a value, so it
// needs an empty object to start from, and the text it yields includes that outer wrapper.
std::string PropJson(const PropBase& prop)
{
    rapidjson::Document document(rapidjson::kObjectType);
    prop.EmitJsonRapid(document, document.GetAllocator());
    return testsupport::JsonText(document);
}

// Saves through a base class pointer, so the archive also records which class the object is.
// LoadPointer relies on this to rebuild a Prop or a PropMulti from the same kind of text.
std::string SavePointer(const PropBase* prop)
{
    std::ostringstream out;
    {
        // The archive is gone before the text is taken, so whatever it writes while closing is
        // part of the result.
        srd::archive::OutputArchive archive(out);
        archive << prop;
    }
    return out.str();
}

// The counterpart of SavePointer. The archive creates the object and the returned pointer owns it.
// Damaged text makes the read throw, so the caller then gets no object at all.
std::unique_ptr<PropBase> LoadPointer(const std::string& text)
{
    std::istringstream in(text);
    srd::archive::InputArchive archive(in);
    PropBase* prop = nullptr;
    archive >> prop;
    return std::unique_ptr<PropBase>(prop);
}

// Writes a prop body in the layout of an older class version.
template <int Version>
struct OldProp
{
    // The same size as a default Prop, which JSON shows as [7.5,0.5,10.0]: 0.375 x 20, 0.025 x 20
    // and 0.5 x 20.
    VECTOR3 size{0.375f, 0.025f, 0.5f};
    VECTOR3 colour{1, 0, 0};
    int type = 0;
    wxString modelName = "Marimba";
    std::string path = "front.png";

    // The branches test the template argument, not the version passed in, because the layout is
    // fixed per instantiation. Values carry no names in the archive, so their order and types here
    // must match what Prop reads for that version.
    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        // Versions 0 and 1 have no face objects. Three scales and three enabled flags come before
        // the size, and the three paths follow the colour, so one face's values lie apart in the
        // stream.
        if (Version < 2)
        {
            VECTOR2 scale(1, 1);
            bool enabled = true;
            ar & scale & scale & scale & enabled & enabled & enabled;
        }
        ar & size & colour;
        if (Version < 2)
            ar & path & path & path;
        if (Version >= 1)
        {
            // Versions 1 and 2 store only whether the prop is a model, while version 3 stores the
            // type number itself. With type 1, version 2 writes true and version 3 writes 1.
            // Version 0 writes neither this nor a model name.
            if (Version < 3)
            {
                bool isModel = type == 1;
                ar & isModel;
            }
            else
                ar & type;
            ar & modelName;
        }
        if (Version >= 2)
        {
            PropTexture face;
            face.SetPath("face.png");
            face.SetEnabled(true);
            // Versions 2 and 3 hold five faces, the sixth (index 5) comes with version 4. One
            // extra or missing face would shift everything read after it.
            for (int i = 0; i < (Version >= 4 ? 6 : 5); ++i)
                ar & face;
        }
    }
};
} // namespace

// Each number must equal the template argument: the archive records the registered number, and the
// reader picks its layout by it. The macro specialises a boost template, so it has to stand
// outside the unnamed namespace.
BOOST_CLASS_VERSION(OldProp<0>, 0)
BOOST_CLASS_VERSION(OldProp<1>, 1)
BOOST_CLASS_VERSION(OldProp<2>, 2)
BOOST_CLASS_VERSION(OldProp<3>, 3)

TEST(PropTest, JsonFormInFeet)
{
    Prop prop;
    prop.SetPosition(VECTOR3(1, 0, 0));
    // Only x and y of the position are written: (1, 0, 0) becomes [10.0,0.0]. Faces without a
    // picture still appear, as empty objects.
    EXPECT_EQ(PropJson(prop),
              "{\"props\":[{\"size\":[7.5,0.5,10.0],\"color\":[1.0,1.0,0.0],\"type\":\"rectangularPrism\","
              "\"images\":{\"front\":{},\"back\":{},\"top\":{},\"left\":{},\"right\":{},\"bottom\":{}},"
              "\"isStandable\":true,\"angle\":0.0,\"position\":[10.0,0.0]}]}");

    // The front's picture is missing: the user is asked to find it.
    const auto prompts = PromptsDouble::Install(wxNO);
    Prop read;
    read.ImportJsonRapid(testsupport::ParseJson(
        R"({"size":[15,1,20],"type":"cutout","position":[5,10],"angle":30,
            "images":{"front":{"path":"a.png","enabled":true},"bottom":{"enabled":true},"top":7}})"));
    // One question for three face entries: the front names a picture, the bottom is enabled
    // without a path, and the top is a number instead of an object, which the import tolerates.
    EXPECT_EQ(prompts->asked.size(), 1u);
    // The factors work backwards on import: 15 / 20 = 0.75, 1 / 20 = 0.05 and 20 / 20 = 1 for the
    // size, 5 / 10 = 0.5 and 10 / 10 = 1 for the position.
    EXPECT_EQ(read.GetSize(), VECTOR3(0.75f, 0.05f, 1.0f));
    EXPECT_EQ(read.GetPosition(), VECTOR3(0.5f, 1.0f, 0.0f));
    EXPECT_EQ(read.GetAngle(), 30.0f);
    EXPECT_EQ(read.GetType(), kPropCutout);
    // The path stays although the picture was not found, so emitting the prop again does not lose
    // it.
    EXPECT_EQ(read.GetFace(0).GetPath(), "a.png");
    EXPECT_TRUE(read.GetFace(0).IsEnabled());
    EXPECT_TRUE(read.GetFace(5).IsEnabled());
    rapidjson::Document again(rapidjson::kObjectType);
    read.EmitJsonRapid(again, again.GetAllocator());
    EXPECT_EQ(testsupport::JsonText(again["props"][0]["size"]), "[15.0,1.0,20.0]");
    EXPECT_EQ(testsupport::JsonText(again["props"][0]["position"]), "[5.0,10.0]");
    EXPECT_EQ(testsupport::JsonText(again["props"][0]["images"]["front"]), "{\"path\":\"a.png\",\"enabled\":true}");

    struct Case
    {
        const char* json;
        int type;
    };
    // A missing or unknown type reads as a cutout, not as the prism a new Prop starts with. Type
    // names are case sensitive, so "Model" counts as unknown.
    const Case types[] = {{R"({})", kPropCutout},
                          {R"({"type":"Model"})", kPropCutout},
                          {R"({"type":"model"})", kPropModel},
                          {R"({"type":"rectangularPrism"})", kPropRectangularPrism}};
    for (const Case& c : types)
    {
        Prop p;
        p.ImportJsonRapid(testsupport::ParseJson(c.json));
        EXPECT_EQ(p.GetType(), c.type) << c.json;
        // The import overwrites the default size of the new Prop even when the JSON has none.
        EXPECT_EQ(p.GetSize(), VECTOR3()) << "no size reads as zero";
    }
    Prop model;
    model.ImportJsonRapid(testsupport::ParseJson(R"({"type":"model","modelName":"Xylophone"})"));
    rapidjson::Document modelJson(rapidjson::kObjectType);
    model.EmitJsonRapid(modelJson, modelJson.GetAllocator());
    EXPECT_TRUE(modelJson["props"][0].HasMember("modelName"));
    // A model prop writes its model name in place of the face pictures.
    EXPECT_FALSE(modelJson["props"][0].HasMember("images"));
    testsupport::WriteCorpusSeed("Prop", "model.json", testsupport::JsonText(modelJson));
    testsupport::WriteCorpusSeed("Prop", "cutout.json", testsupport::JsonText(again));
}

// Model names are kept as files write them. A bare name is a pit model; a
// name with a folder loads the file it names when that lies inside the
// program's data or the user's content folder, and any other is refused with
// a message.
TEST(PropTest, ModelNamesWithFoldersLoadOnlyFromTheProgramsOrTheUsersFolders)
{
    const fs::path own = fs::path(srd::misc::GetSrdDocumentsDir().utf8_string()) / "Props" / "Own.cfg";
    const fs::path outside = fs::path(testsupport::TempFolder("outside-models")) / "Stolen.cfg";
    // Both places get the same valid model file, so a difference in the results can only come from
    // where the file lies.
    for (const fs::path& copy : {own, outside})
    {
        fs::create_directories(copy.parent_path());
        fs::copy_file("data/Pit/Marimba.cfg", copy, fs::copy_options::overwrite_existing);
    }
    // Starts with "data/" but leads out again: "data/.." cancels out and the relative path then
    // reaches the outside copy. A check of the prefix alone would let it through.
    const std::string climbing = "data/../" + fs::relative(outside).string();
    const struct
    {
        std::string name;
        std::string kept;
        bool loads;
        bool refused;
    } cases[] = {
        {"Marimba", "Marimba", true, false},
        {"data/Extras/Stands.cfg", "data/Extras/Stands.cfg", true, false},
        {"data\\Extras\\Stands.cfg", "data/Extras/Stands.cfg", true, false},
        {own.string(), own.string(), true, false},
        {outside.string(), outside.string(), false, true},
        {climbing, climbing, false, true},
        {"NoSuchInstrument", "NoSuchInstrument", false, false},
        {"data/Pit/NoSuch.cfg", "data/Pit/NoSuch.cfg", false, false},
    };
    // The kept name is checked apart from the loading: backslashes become slashes, and a refused
    // name is still kept. The last two cases name nothing that exists, which fails without an
    // error message, unlike a refusal.
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        rapidjson::Document json(rapidjson::kObjectType);
        json.AddMember("type", "model", json.GetAllocator());
        json.AddMember("modelName", rapidjson::Value(c.name.c_str(), json.GetAllocator()), json.GetAllocator());
        // Made anew for each case and before the import, so the errors counted belong to this name
        // alone.
        testsupport::LogCapture log;
        Prop prop;
        prop.ImportJsonRapid(json);
        EXPECT_EQ(prop.GetModelName(), wxString::FromUTF8(c.kept));
        EXPECT_EQ(prop.HasModel(), c.loads);
        EXPECT_EQ(log.Count(wxLOG_Error) > 0, c.refused) << log.Messages(wxLOG_Error);
    }
    // The archive reader keeps a name with a folder that names a model here
    // (its faces' missing pictures are asked for, and not found).
    const auto prompts = PromptsDouble::Install(wxNO);
    OldProp<3> old;
    old.type = 1;
    old.modelName = "data/Extras/Stands.cfg";
    Prop read;
    testsupport::LoadArchive(testsupport::SaveArchive(old), read);
    EXPECT_EQ(read.GetModelName(), "data/Extras/Stands.cfg");
    EXPECT_TRUE(read.HasModel());
}

// Props of one model share its loaded core model, each with a drawable model
// of its own; the core model goes with the last of them.
TEST(PropTest, PropsOfOneModelShareItsCoreModel)
{
    // Held by pointer so that it can be destroyed halfway through the test, while the others still
    // use the shared core model.
    auto first = std::make_unique<Prop>();
    first->SetType(kPropModel, true);
    ASSERT_TRUE(first->HasModel());
    Prop second;
    second.SetType(kPropModel, true);
    Prop other;
    other.SetModelName("Gong");
    other.SetType(kPropModel, true);
    EXPECT_EQ(second.GetCoreModel(), first->GetCoreModel());
    EXPECT_NE(other.GetCoreModel(), first->GetCoreModel());

    // A copy shares its source's figure, a prop loaded anew has its own.
    Prop copy(second);
    EXPECT_EQ(copy.GetCoreModel(), first->GetCoreModel());
    first.reset();
    EXPECT_TRUE(second.HasModel());
    // Reading the meshes shows that the core model outlived the prop that loaded it first.
    EXPECT_GT(second.GetCoreModel()->getCoreMeshCount(), 0);

    // A prop whose model is made see-through has a model of its own first.
    const auto diffuse = [](const Prop& prop) { return prop.GetCoreModel()->getCoreMaterial(0)->getDiffuseColor(); };
    // Taken before the change below. The material belongs to the core model, so without a separate
    // one for the second prop the new alpha would show up in the copy too.
    const CalCoreMaterial::Color own = diffuse(copy);
    second.SetModelTransparency(0.5f);
    EXPECT_NE(second.GetCoreModel(), copy.GetCoreModel());
    // Half of 255 is 127.5, and the colour holds whole numbers, hence 127.
    EXPECT_EQ(diffuse(second).alpha, 127);
    EXPECT_EQ(diffuse(copy).red, own.red);
    EXPECT_EQ(diffuse(copy).alpha, own.alpha);
}

TEST(PropTest, ArchiveRoundTripAndOlderVersions)
{
    // The faces' pictures are missing; the user, asked, does not find them.
    const auto prompts = PromptsDouble::Install(wxNO);
    // The values differ from those of a default Prop, so a field dropped by the archive shows up
    // as a mismatch.
    Prop prop(VECTOR3(1, 2, 3), VECTOR3(0.5f, 0.25f, 0));
    prop.SetType(kPropCutout, true);
    prop.GetFace(1).SetPath("back.png");
    prop.GetFace(1).SetScale(VECTOR2(0.5f, 0.75f));
    prop.GetFace(5).SetEnabled(true);
    prop.SetAngle(15);
    prop.SetPosition(VECTOR3(0.1f, 0.2f, 0));
    prop.SetStandable(false);
    const std::string text = SavePointer(&prop);
    testsupport::WriteCorpusSeed("Prop", "prop-pointer.txt", text);
    auto read = LoadPointer(text);
    auto* single = dynamic_cast<Prop*>(read.get());
    ASSERT_TRUE(single);
    EXPECT_EQ(single->GetSize(), prop.GetSize());
    EXPECT_EQ(single->GetColour(), prop.GetColour());
    EXPECT_EQ(single->GetType(), kPropCutout);
    EXPECT_EQ(single->GetFace(1).GetPath(), "back.png");
    EXPECT_EQ(single->GetFace(1).GetScale(), VECTOR2(0.5f, 0.75f));
    EXPECT_TRUE(single->GetFace(5).IsEnabled());
    EXPECT_EQ(single->GetAngle(), 15.0f);
    EXPECT_EQ(single->GetPosition(), prop.GetPosition());
    EXPECT_FALSE(single->IsStandable());

    {
        Prop v3;
        testsupport::LoadArchive(testsupport::SaveArchive(OldProp<3>()), v3);
        EXPECT_FALSE(v3.IsStandable()) << "version 3 has no standable flag";
        EXPECT_EQ(v3.GetFace(4).GetPath(), "face.png");
        EXPECT_EQ(v3.GetFace(5).GetPath(), "") << "version 3 has five faces";
    }
    {
        OldProp<2> old;
        old.type = 1;
        Prop v2;
        testsupport::LoadArchive(testsupport::SaveArchive(old), v2);
        EXPECT_EQ(v2.GetType(), kPropModel) << "the model flag of versions 1 and 2";
    }
    {
        Prop v1;
        testsupport::LoadArchive(testsupport::SaveArchive(OldProp<1>()), v1);
        // The separate paths and flags of the old layout end up in the first three faces: the
        // first path in face 0, the third flag in face 2.
        EXPECT_EQ(v1.GetFace(0).GetPath(), "front.png");
        EXPECT_TRUE(v1.GetFace(2).IsEnabled());
    }
    {
        Prop v0;
        testsupport::LoadArchive(testsupport::SaveArchive(OldProp<0>()), v0);
        EXPECT_EQ(v0.GetType(), kPropRectangularPrism);
        // Only the width is converted: 0.375 / 2 = 0.1875, while the height stays 0.5. Later
        // versions store half the width.
        EXPECT_FLOAT_EQ(v0.GetSize().x, 0.1875f) << "version 0 stored the full width";
        EXPECT_FLOAT_EQ(v0.GetSize().z, 0.5f);
    }

    const std::string object = testsupport::SaveArchive(prop);
    // Three kinds of damage: text cut in half, a class version newer than the reader knows, and
    // text that is no archive. Each must throw instead of leaving a half-read prop to pass as
    // good.
    for (const std::string& damaged :
         {object.substr(0, object.size() / 2), testsupport::WithNewerTopVersion(object), std::string("22 nonsense")})
    {
        Prop target;
        EXPECT_ANY_THROW(testsupport::LoadArchive(damaged, target));
    }
    EXPECT_ANY_THROW(LoadPointer(text.substr(0, text.size() - 20)));
}

TEST(PropTest, StandHeightInsideTheFootprintOnly)
{
    Prop prop;
    const VECTOR3 base(1, 1, 0);
    // The default size holds half extents, so the footprint reaches 0.375 along x and 0.025 along
    // y from the base, and the top is at 2 x 0.5 = 1. An offset of 0.1 is inside along x but
    // outside along y.
    EXPECT_FLOAT_EQ(prop.GetStandHeight(VECTOR3(1.1f, 1, 0), base, 0), 1.0f);
    EXPECT_EQ(prop.GetStandHeight(VECTOR3(1.375f, 1, 0), base, 0), 0.0f) << "the edge is outside";
    EXPECT_EQ(prop.GetStandHeight(VECTOR3(1, 1.1f, 0), base, 0), 0.0f);
    // Turned by 90 degrees the long side lies along y.
    EXPECT_FLOAT_EQ(prop.GetStandHeight(VECTOR3(1, 1.3f, 0), base, 90), 1.0f);
    prop.SetStandable(false);
    EXPECT_EQ(prop.GetStandHeight(VECTOR3(1.1f, 1, 0), base, 0), 0.0f);
}

TEST(PropTest, MultiPropHoldsAndCopiesItsProps)
{
    PropMulti empty;
    // With no props inside, every query has a harmless answer: not standable, height 0, a null
    // prop for an index out of range, and removing one does nothing.
    EXPECT_FALSE(empty.IsStandable());
    EXPECT_EQ(empty.GetStandHeight(VECTOR3(), VECTOR3(), 0), 0.0f);
    EXPECT_FALSE(empty.GetProp(0));
    empty.RemoveProp(0);

    PropMulti multi;
    // The multi prop takes over the props passed to it; nothing here deletes them.
    multi.AddProp(new Prop(), 90.0f, VECTOR3(1, 0, 0));
    multi.AddProp(new Prop(VECTOR3(1, 1, 2), VECTOR3(0, 1, 0)), 0.0f, VECTOR3());
    // The point misses the first prop, whose turned footprint spans only 0.025 along x around x =
    // 1. It lies within the second, which reaches 1 each way and is 2 x 2 = 4 high.
    EXPECT_FLOAT_EQ(multi.GetStandHeight(VECTOR3(0.5f, 0.5f, 0), VECTOR3(), 0), 4.0f);
    EXPECT_EQ(multi.GetProp(0)->GetAngle(), 90.0f);
    EXPECT_FALSE(multi.GetProp(2));

    PropMulti copy(multi);
    copy.GetProp(0)->SetAngle(5.0f);
    EXPECT_EQ(multi.GetProp(0)->GetAngle(), 90.0f) << "the copy owns new props";

    // JSON appends to what the multi prop holds.
    rapidjson::Document document(rapidjson::kObjectType);
    multi.EmitJsonRapid(document, document.GetAllocator());
    testsupport::WriteCorpusSeed("Prop", "multi.json", testsupport::JsonText(document));
    // The import takes the array itself, not the object around it. The copy's two props plus the
    // two read make four.
    copy.ImportJsonRapid(document["props"]);
    EXPECT_EQ(copy.GetCount(), 4);

    const std::string text = SavePointer(&multi);
    testsupport::WriteCorpusSeed("Prop", "multi-pointer.txt", text);
    auto read = LoadPointer(text);
    ASSERT_TRUE(read && read->IsMulti());
    auto* readMulti = static_cast<PropMulti*>(read.get());
    ASSERT_EQ(readMulti->GetCount(), 2);
    EXPECT_EQ(readMulti->GetProp(1)->GetSize(), VECTOR3(1, 1, 2));
    EXPECT_EQ(readMulti->GetProp(0)->GetPosition(), VECTOR3(1, 0, 0));
}

TEST(PropTest, CopiesShareATextureUntilTheLastLetsGo)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "prop", wxDefaultPosition, wxSize(32, 32));
    wxGLCanvas* canvas = new wxGLCanvas(frame, wxID_ANY, nullptr, wxDefaultPosition, wxSize(32, 32));
    frame->Show();
    // The context can only be made current on a canvas that is on screen, so events are processed
    // until it is, with at most 50 tries.
    for (int i = 0; i < 50 && !canvas->IsShownOnScreen(); ++i)
        wxYield();
    auto context = std::make_unique<wxGLContext>(canvas);
    ASSERT_TRUE(context->SetCurrent(*canvas));

    GLuint texture = 0;
    glGenTextures(1, &texture);
    // glGenTextures only reserves a name; it counts as a texture for glIsTexture once it has been
    // bound.
    glBindTexture(GL_TEXTURE_2D, texture);
    glBindTexture(GL_TEXTURE_2D, 0);
    ASSERT_TRUE(glIsTexture(texture));
    {
        auto original = std::make_unique<Prop>();
        original->SetType(kPropCutout, true);
        // From here on the faces own the texture, and the test never deletes it itself.
        original->GetFace(0).SetTextureId(texture);
        Prop copy(*original);
        EXPECT_EQ(copy.GetFace(0).GetTextureId(), texture);
        // Neither the change of type nor the end of the original may delete the texture, as the
        // copy's face still holds it.
        original->SetType(kPropRectangularPrism, true);
        original.reset();
        EXPECT_TRUE(glIsTexture(texture)) << "the copy still shows it";
        EXPECT_EQ(copy.GetFace(0).GetTextureId(), texture);
        Prop assigned;
        assigned = copy;
        // Now only the assigned prop holds the texture. It lets go at the end of this block, which
        // is why the block closes before the final check.
        copy.GetFace(0).Reset();
        EXPECT_TRUE(glIsTexture(texture));
    }
    EXPECT_FALSE(glIsTexture(texture)) << "deleted with the last face holding it";
    // The context goes only after the props, since deleting a texture needs a current context, and
    // before the frame that holds its canvas.
    context.reset();
    frame->Destroy();
}
