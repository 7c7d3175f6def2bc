// The props tool without its panel: creating, duplicating and combining
// props, the selected props and the current one, merged undo steps, the
// standard model sizes, parts dragged in the carrier's frame, prop files
// loaded and saved, and the field camera following the current carrier.
#include "PropsToolFixture.h"

#include "app/UserPrompts.h"
#include "core/InputState.h"
#include "core/SeamSlot.h"
#include "core/WidgetRotate.h"
#include "support/LogCapture.h"
#include "support/ScopedSeam.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "support/HeldInput.h"
#include "support/VectorExpect.h"
#include "tools/equipment/PropFile.h"
#include "undo/UndoAction.h"
#include "view/Camera.h"
#include "view/Gui.h"

namespace
{
class ToolPropsTest : public PropsToolFixture
{
};

void ExpectNear(const VECTOR3& actual, const VECTOR3& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-5f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-5f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-5f) << what;
}
} // namespace

TEST_F(ToolPropsTest, NewMakesTheOnlySelectedCarrierOfAYellowBoxAndUndoTakesItAway)
{
    const boost::shared_ptr<Performer> first = tool->CreateProp(false);
    const boost::shared_ptr<Performer> second = tool->CreateProp(false);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(List().GetNumberOfPerformers(), 2);
    for (const auto& carrier : {first, second})
    {
        EXPECT_EQ(carrier->GetPosition(), VECTOR3(0, 0, 0));
        const auto* box = dynamic_cast<const Prop*>(carrier->GetProp());
        ASSERT_TRUE(box);
        EXPECT_EQ(box->GetType(), kPropRectangularPrism);
        EXPECT_EQ(box->GetColour(), VECTOR3(1, 1, 0));
        EXPECT_EQ(box->GetSize(), VECTOR3(0.375f, 0.025f, 0.5f));
    }
    EXPECT_EQ(List().GetSelectionCount(), 1);
    EXPECT_TRUE(second->IsSelected());
    EXPECT_EQ(tool->GetCurrentPerformer(), second);

    GetUndoSingleton()->Undo();
    EXPECT_EQ(List().GetNumberOfPerformers(), 1);
    EXPECT_EQ(List().GetIndexByName(wxString::FromUTF8(second->GetName().c_str())), -1);
}

TEST_F(ToolPropsTest, TheCurrentCarrierAndTheFirstSingleProp)
{
    auto* combined = new PropMulti();
    combined->AddProp(Box(), 0.0f, VECTOR3());
    const auto a = Carrier(Box(VECTOR3(0.1f, 0.1f, 0.1f)), VECTOR3(), 0);
    const auto b = Carrier(combined, VECTOR3(1, 0, 0), 0);
    const auto c = Carrier(Box(VECTOR3(0.2f, 0.2f, 0.2f)), VECTOR3(2, 0, 0), 0);
    tool->UpdateToolDisplay();
    ASSERT_EQ(tool->GetSelectedGroup().GetCount(), 3);

    // The search starts at the current carrier and wraps round.
    tool->currentIndex = 1;
    EXPECT_EQ(tool->FindFirstSingleProp(), c->GetProp());
    tool->currentIndex = 2;
    EXPECT_EQ(tool->FindFirstSingleProp(), c->GetProp());
    List().DeselectPerformerByName(wxString::FromUTF8(c->GetName().c_str()));
    tool->UpdateToolDisplay();
    tool->currentIndex = 1;
    EXPECT_EQ(tool->FindFirstSingleProp(), a->GetProp());
    EXPECT_FALSE(tool->AllSelectedAreCombined());

    // "->" on the last goes to the first, "<-" on the first to the last.
    tool->OnButtonNext();
    EXPECT_EQ(tool->currentIndex, 0);
    tool->OnButtonPrevious();
    EXPECT_EQ(tool->currentIndex, 1);
    // Fewer props than the current index puts it back to the first.
    List().DeselectPerformerByName(wxString::FromUTF8(b->GetName().c_str()));
    tool->UpdateToolDisplay();
    EXPECT_EQ(tool->currentIndex, 0);
    EXPECT_EQ(tool->GetCurrentPerformer(), a);
    // Selected carriers are drawn by the tool, the others by the ensemble.
    EXPECT_FALSE(a->IsDrawnInEnsemble());
    EXPECT_TRUE(b->IsDrawnInEnsemble());
}

TEST_F(ToolPropsTest, CombiningKeepsEachPropWhereItStood)
{
    struct Case
    {
        const char* what;
        float baseFacing, otherFacing;
        VECTOR3 position;
        float angle;
    };
    const Case cases[] = {
        {"base facing 0", 0.0f, 90.0f, VECTOR3(1, 0, 0), 90.0f},
        {"both facing 90", 90.0f, 90.0f, VECTOR3(0, -1, 0), 0.0f},
    };
    for (const Case& c : cases)
    {
        List().Clear();
        List().GetSelectionGroup(true)->Clear();
        const auto base = Carrier(Box(), VECTOR3(0, 0, 0), c.baseFacing);
        const auto other = Carrier(Box(), VECTOR3(1, 0, 0), c.otherFacing);
        tool->UpdateToolDisplay();
        tool->currentIndex = 0;
        tool->Combine();
        ASSERT_EQ(List().GetNumberOfPerformers(), 1) << c.what;
        ASSERT_TRUE(base->GetProp() && base->GetProp()->IsMulti()) << c.what;
        const auto& parts = static_cast<const PropMulti&>(*base->GetProp());
        ASSERT_EQ(parts.GetCount(), 2) << c.what;
        ExpectNear(parts.GetProp(1)->GetPosition(), c.position, c.what);
        EXPECT_NEAR(parts.GetProp(1)->GetAngle(), c.angle, 1e-4f) << c.what;
    }

    // A combined prop among the others is dissolved into parts placed where
    // they stood, appended to the current carrier's combined prop.
    List().Clear();
    List().GetSelectionGroup(true)->Clear();
    auto* mine = new PropMulti();
    mine->AddProp(Box(), 0.0f, VECTOR3());
    auto* theirs = new PropMulti();
    theirs->AddProp(Box(), 10.0f, VECTOR3(0.5f, 0, 0));
    theirs->AddProp(Box(), 0.0f, VECTOR3());
    const auto base = Carrier(mine, VECTOR3(0, 0, 0), 0.0f);
    Carrier(theirs, VECTOR3(0, 2, 0), 90.0f);
    tool->UpdateToolDisplay();
    tool->Combine();
    const auto& parts = static_cast<const PropMulti&>(*base->GetProp());
    ASSERT_EQ(parts.GetCount(), 3);
    ExpectNear(parts.GetProp(1)->GetPosition(), VECTOR3(0, 2.5f, 0), "the turned part");
    EXPECT_NEAR(parts.GetProp(1)->GetAngle(), 100.0f, 1e-4f);
    ExpectNear(parts.GetProp(2)->GetPosition(), VECTOR3(0, 2, 0), "the part at its carrier");
}

// Deleting a carrier takes its whole drill: the tool asks first (No keeps
// it), and one undo brings that very performer back to its place in the
// list, its positions and prop with it. Combining, which deletes the other
// carriers, is one undo step as well.
TEST_F(ToolPropsTest, DeletingOrCombiningCarriersAsksOrRecordsAndUndoBringsThemBack)
{
    const auto first = Carrier(Box(), VECTOR3(0, 0, 0), 0.0f);
    const auto second = Carrier(Box(), VECTOR3(3, 4, 0), 0.0f);
    second->SetPositionFromVector(VECTOR3(5, 6, 0), 2, 0);
    List().AddNewPerformer(9.0f, 9.0f, "James"); // after the carriers in the list
    tool->UpdateToolDisplay();
    tool->currentIndex = 1;
    ASSERT_EQ(tool->GetCurrentPerformer(), second);
    UndoSingleton& undo = *GetUndoSingleton();
    undo.SetSaved(true);

    testsupport::ScriptedPrompts::Script script;
    script.answers = {wxNO, wxYES};
    testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts> prompts(script);
    tool->OnButtonDelete();
    EXPECT_EQ(List().GetNumberOfPerformers(), 3);
    EXPECT_TRUE(undo.IsSaved());
    tool->OnButtonDelete();
    EXPECT_EQ(script.asked.size(), 2u);
    ASSERT_EQ(List().GetNumberOfPerformers(), 2);
    EXPECT_FALSE(undo.IsSaved());

    undo.Undo();
    ASSERT_EQ(List().GetNumberOfPerformers(), 3);
    EXPECT_EQ(List().GetPerformers()[1], second);
    ExpectNear(second->GetPositionAtSubset(2, 0), VECTOR3(5, 6, 0), "its position at set 2");
    EXPECT_NE(second->GetProp(), nullptr);
    EXPECT_TRUE(undo.IsSaved());
    undo.Redo();
    EXPECT_EQ(List().GetNumberOfPerformers(), 2);
    undo.Undo();

    const int steps = undo.GetUndoCount();
    List().SelectPerformerByName(wxString::FromUTF8(second->GetName().c_str()), false);
    tool->UpdateToolDisplay();
    tool->currentIndex = 0;
    tool->Combine();
    ASSERT_EQ(List().GetNumberOfPerformers(), 2);
    EXPECT_EQ(undo.GetUndoCount(), steps + 1);
    undo.Undo();
    ASSERT_EQ(List().GetNumberOfPerformers(), 3);
    EXPECT_EQ(List().GetPerformers()[1], second);
    ASSERT_NE(first->GetProp(), nullptr);
    EXPECT_FALSE(first->GetProp()->IsMulti());
    ASSERT_NE(second->GetProp(), nullptr);
    EXPECT_FALSE(second->GetProp()->IsMulti());
}

TEST_F(ToolPropsTest, ChangesOfOneDimensionInARowAreOneUndoStep)
{
    const auto carrier = Carrier(Box(), VECTOR3(), 0);
    tool->UpdateToolDisplay();
    UndoSingleton* undo = GetUndoSingleton();
    const auto width = [&] { return static_cast<const Prop*>(carrier->GetProp())->GetSize().x; };

    for (double feet : {8.0, 9.0, 10.0})
        tool->SetDimension(ToolProps::kWidth, feet);
    EXPECT_FLOAT_EQ(width(), 0.5f);
    EXPECT_EQ(undo->GetUndoCount(), 1);
    undo->Undo();
    EXPECT_FLOAT_EQ(width(), 0.375f) << "one step back to before the run of edits";

    // A height change between them makes two steps; so does an undo, after
    // which the earlier record is no longer the newest.
    undo->ClearAll();
    tool->SetDimension(ToolProps::kWidth, 8.0);
    tool->SetDimension(ToolProps::kHeight, 12.0);
    tool->SetDimension(ToolProps::kWidth, 9.0);
    EXPECT_EQ(undo->GetUndoCount(), 3);
    undo->Undo();
    tool->SetDimension(ToolProps::kWidth, 11.0);
    EXPECT_EQ(undo->GetUndoCount(), 3);
    undo->Undo();
    EXPECT_FLOAT_EQ(width(), 0.4f);
}

TEST_F(ToolPropsTest, AModelTakesItsStandardSize)
{
    struct Case
    {
        const char* model;
        VECTOR3 size;
    };
    const Case cases[] = {
        {"Gong", VECTOR3(0.175f, 0.025f, 0.21f)},
        {"Timpani23", VECTOR3(0.1f, 0.1f, 0.11f)},
        {"NoSuchModel", VECTOR3(0.3f, 0.2f, 0.1f)},
        {"gong", VECTOR3(0.3f, 0.2f, 0.1f)},
    };
    for (const Case& c : cases)
    {
        Prop prop(VECTOR3(0.3f, 0.2f, 0.1f), VECTOR3(1, 1, 0));
        ToolProps::SetModelDimensions(prop, c.model);
        ExpectNear(prop.GetSize(), c.size, c.model);
    }

    // Choosing "3D Model" for a box named Gong.
    Prop* box = Box();
    box->SetModelName("Gong");
    Carrier(box, VECTOR3(), 0);
    tool->UpdateToolDisplay();
    tool->SetPropType(kPropModel);
    EXPECT_EQ(box->GetType(), kPropModel);
    ExpectNear(box->GetSize() * 20.0f, VECTOR3(3.5f, 0.5f, 4.2f), "feet shown");
}

TEST_F(ToolPropsTest, MultiModeEditsThePartsOfTheCurrentCombinedProp)
{
    testsupport::LogCapture log;
    const auto single = Carrier(Box(), VECTOR3(), 0);
    tool->UpdateToolDisplay();
    EXPECT_FALSE(tool->SetMultiMode(true)) << "a single box cannot be edited in parts";
    EXPECT_FALSE(tool->multiMode);
    EXPECT_FALSE(tool->TakesMouse());

    List().GetSelectionGroup(true)->Clear();
    auto* combined = new PropMulti();
    combined->AddProp(Box(), 0.0f, VECTOR3());
    // Part 1 raised off the carrier's floor, as a prop file may hold it.
    combined->AddProp(Box(VECTOR3(0.1f, 0.1f, 0.1f)), 30.0f, VECTOR3(0.5f, 0, 0.2f));
    const auto carrier = Carrier(combined, VECTOR3(2, 3, 0), 90.0f);
    tool->UpdateToolDisplay();
    ASSERT_TRUE(tool->SetMultiMode(true));
    EXPECT_TRUE(tool->TakesMouse());
    EXPECT_TRUE(tool->IsMouseExclusive());

    // A click on another carrier's prop changes nothing.
    const int other[] = {5};
    tool->SetHits(1, other);
    EXPECT_TRUE(tool->GetHits().empty());
    // A click on part 1 makes it current and records one undo point; the
    // drag puts its centre under the mouse in the carrier's frame, on the
    // carrier's floor.
    const int part[] = {0, 1};
    tool->SetHits(2, part);
    EXPECT_EQ(tool->currentPart, 1u);
    EXPECT_EQ(tool->GetRotateWidget().GetAngle(), 30.0);
    tool->OnMouseMotion(VECTOR3(2, 4, 0));
    tool->OnMouseMotion(VECTOR3(2, 4.5f, 0));
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1);
    ExpectNear(combined->GetProp(1)->GetPosition(), VECTOR3(1.5f, 0, 0), "one and a half units ahead");
    GetUndoSingleton()->Undo();
    ExpectNear(static_cast<const PropMulti&>(*carrier->GetProp()).GetProp(1)->GetPosition(),
               VECTOR3(0.5f, 0, 0.2f), "undone");

    // Its turning handle dragged to 30 degrees from its centre (the
    // carrier faces 90: the field's +y is the part's +x) turns it to 120,
    // and to 135 with Ctrl alone.
    for (const int modifiers : {0, static_cast<int>(wxMOD_CONTROL)})
    {
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> held(modifiers);
        const int handle[] = {0, 1, WidgetRotate::kNameWidget, WidgetRotate::kNameHandle};
        tool->SetHits(4, handle);
        // The part's (0.5, 0) plus (cos 30, sin 30), turned by the facing.
        const float c30 = std::cos(static_cast<float>(M_PI / 6.0));
        tool->OnMouseMotion(VECTOR3(2.0f - 0.5f, 3.0f + 0.5f + c30, 0.0f));
        const Prop* turned = static_cast<const PropMulti&>(*carrier->GetProp()).GetProp(1);
        EXPECT_NEAR(turned->GetAngle(), modifiers ? 135.0f : 120.0f, 1e-3f) << modifiers;
        ExpectNear(turned->GetPosition(), VECTOR3(0.5f, 0, 0), "turned in place, on the floor");
        GetUndoSingleton()->Undo();
    }

    // Duplicate copies the current part alone; Delete removes a part, and
    // with one part left the whole carrier, leaving multi mode.
    tool->SetCurrentPart(1);
    const auto copy = tool->CreateProp(true);
    ASSERT_TRUE(copy && copy->GetProp());
    EXPECT_FALSE(copy->GetProp()->IsMulti());
    EXPECT_EQ(static_cast<const Prop*>(copy->GetProp())->GetSize(), VECTOR3(0.1f, 0.1f, 0.1f));
    tool->OnButtonDelete();
    EXPECT_EQ(static_cast<const PropMulti&>(*carrier->GetProp()).GetCount(), 1);
    EXPECT_TRUE(tool->multiMode);
    testsupport::ScriptedPrompts::Script script;
    script.answers = {wxYES};
    testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts> prompts(script);
    tool->OnButtonDelete();
    EXPECT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(List().GetIndexByName(wxString::FromUTF8(carrier->GetName().c_str())), -1);
    EXPECT_FALSE(tool->multiMode);
    EXPECT_FALSE(tool->TakesMouse());
}

TEST_F(ToolPropsTest, TheLocalPositionAtAFacing)
{
    const struct
    {
        VECTOR3 field, base;
        float facing;
        VECTOR3 local;
    } cases[] = {
        {VECTOR3(0, 1, 0), VECTOR3(0, 0, 0), 90.0f, VECTOR3(1, 0, 0)},
        {VECTOR3(3, 2, 0), VECTOR3(1, 2, 0), 0.0f, VECTOR3(2, 0, 0)},
        {VECTOR3(1, 1, 5), VECTOR3(1, 2, 0), 180.0f, VECTOR3(0, 1, 0)},
    };
    for (const auto& c : cases)
        ExpectNear(ToolProps::LocalPoint(c.field, c.base, c.facing), c.local, "local point");
}

TEST_F(ToolPropsTest, LoadingAPropFileReplacesTheCurrentPropAndUndoBringsItBack)
{
    testsupport::LogCapture log;
    const wxString folder = testsupport::TempFolder("prop files");
    Prop saved(VECTOR3(0.2f, 0.3f, 0.4f), VECTOR3(0, 0, 1));
    ASSERT_TRUE(PropFile::Write(folder + "/box.prp", saved));
    testsupport::WriteBytes(std::filesystem::path((folder + "/bad.prp").utf8_string()), "22 serialization::archive");

    testsupport::ScriptedPrompts::Script script;
    testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts> prompts(script);

    // With no current carrier a new one is made at the field's origin.
    script.files.push_back(folder + "/box.prp");
    tool->OnButtonLoadProp();
    ASSERT_EQ(List().GetNumberOfPerformers(), 1);
    const boost::shared_ptr<Performer> carrier = tool->GetCurrentPerformer();
    ASSERT_TRUE(carrier);
    EXPECT_EQ(static_cast<const Prop*>(carrier->GetProp())->GetSize(), VECTOR3(0.2f, 0.3f, 0.4f));

    // Replacing a combined prop by a box is undone whole.
    auto* combined = new PropMulti();
    combined->AddProp(Box(), 0.0f, VECTOR3());
    carrier->SetProp(combined);
    script.files.push_back(folder + "/box.prp");
    tool->OnButtonLoadProp();
    EXPECT_FALSE(carrier->GetProp()->IsMulti());
    GetUndoSingleton()->Undo();
    EXPECT_EQ(carrier->GetProp(), combined);
    GetUndoSingleton()->Redo();
    EXPECT_FALSE(carrier->GetProp()->IsMulti());

    // A file that is not a prop shows the error and changes nothing.
    const PropBase* before = carrier->GetProp();
    const int records = GetUndoSingleton()->GetUndoCount();
    script.files.push_back(folder + "/bad.prp");
    tool->OnButtonLoadProp();
    EXPECT_EQ(carrier->GetProp(), before);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), records);
    ASSERT_FALSE(script.asked.empty());
    EXPECT_TRUE(script.asked.back().StartsWith("An Error occurred while trying to load this file\nError code "));
    EXPECT_EQ(List().GetNumberOfPerformers(), 1);
}

// A file that cannot be read fails both reading passes as the archive fails
// on a stream it cannot read: a line for each pass, and the archive's code
// and text in the message. Nothing changes.
TEST_F(ToolPropsTest, AnUnreadablePropFileIsToldWithTheArchivesCodeAndText)
{
    testsupport::LogCapture log;
    const std::filesystem::path unreadable =
        std::filesystem::path(testsupport::TempFolder("unreadable props")) / "a folder.prp";
    std::filesystem::create_directories(unreadable);
    testsupport::ScriptedPrompts::Script script;
    testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts> prompts(script);
    script.files.push_back(wxString::FromUTF8(unreadable.string()));
    tool->OnButtonLoadProp();

    ASSERT_FALSE(script.asked.empty());
    EXPECT_EQ(script.asked.back(), "An Error occurred while trying to load this file\nError code 8: input stream error");
    const std::string errors = log.Messages(wxLOG_Error);
    const std::string pass =
        "ToolPrPanel::OnButtonLoadProp: EXCEPTION CAUGHT WHILE LOADING, errorcode=8, errorDesc=input stream error";
    std::size_t passes = 0;
    for (std::size_t at = errors.find(pass); at != std::string::npos; at = errors.find(pass, at + 1))
        ++passes;
    EXPECT_EQ(passes, 2u) << errors;
    EXPECT_EQ(log.Count(wxLOG_Error), 2) << errors;
    EXPECT_EQ(List().GetNumberOfPerformers(), 0);
}

// A face picture whose header reads but whose pixels do not: the failure is
// logged and the face keeps its picture, but its slot is switched on all the
// same (for a cut-out's front, the back too).
TEST_F(ToolPropsTest, AFacePictureThatDoesNotDecodeIsLoggedAndItsSlotSwitchedOn)
{
    testsupport::LogCapture log;
    const std::string folder = testsupport::TempFolder("faces that do not decode");
    const std::string whole = folder + "/whole.png", cut = folder + "/cut.png";
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage picture(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            picture.SetRGB(x, y, static_cast<unsigned char>(x * 4), static_cast<unsigned char>(y * 4), 77);
    ASSERT_TRUE(picture.SaveFile(wxString::FromUTF8(whole), wxBITMAP_TYPE_PNG));
    std::filesystem::copy_file(whole, cut);
    std::filesystem::resize_file(cut, std::filesystem::file_size(whole) / 2);
    testsupport::ScriptedPrompts::Script script;
    testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts> prompts(script);

    const boost::shared_ptr<Performer> carrier = tool->CreateProp(false);
    tool->SetPropType(kPropCutout);
    const auto* prop = dynamic_cast<const Prop*>(carrier->GetProp());
    ASSERT_TRUE(prop);
    ASSERT_FALSE(prop->GetFace(0).IsEnabled());
    ASSERT_FALSE(prop->GetFace(1).IsEnabled());
    tool->LoadTexture(0, wxString::FromUTF8(cut));

    EXPECT_TRUE(log.Contains("ToolPrPanel::OnButtonLoadtexture: Could not load " + cut, wxLOG_Error))
        << log.Messages(wxLOG_Error);
    EXPECT_TRUE(prop->GetFace(0).GetPath().empty());
    EXPECT_TRUE(prop->GetFace(0).IsEnabled());
    EXPECT_TRUE(prop->GetFace(1).IsEnabled());
    for (const wxString& message : script.asked)
        EXPECT_FALSE(message.Contains("damaged")) << message;
}

TEST_F(ToolPropsTest, SavingWritesTheCurrentPropOrIsRefusedWithoutOne)
{
    const wxString folder = testsupport::TempFolder("saved props");
    testsupport::ScriptedPrompts::Script script;
    testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts> prompts(script);
    script.files.push_back(folder + "/none.prp");
    tool->OnButtonSaveProp();
    EXPECT_TRUE(script.chooserMessages.empty()) << "no file is asked for without a prop";
    EXPECT_EQ(script.asked.size(), 1u);
    EXPECT_FALSE(wxFileName::FileExists(folder + "/none.prp"));

    // In multi mode the current part is written, as a single prop.
    auto* combined = new PropMulti();
    combined->AddProp(Box(), 0.0f, VECTOR3());
    combined->AddProp(Box(VECTOR3(0.1f, 0.2f, 0.3f)), 45.0f, VECTOR3(1, 0, 0));
    Carrier(combined, VECTOR3(), 0);
    tool->UpdateToolDisplay();
    ASSERT_TRUE(tool->SetMultiMode(true));
    tool->OnButtonNext();
    script.files.clear();
    script.files.push_back(folder + "/part.prp");
    tool->OnButtonSaveProp();
    const PropFile::Read read = PropFile::FromFile(folder + "/part.prp");
    ASSERT_TRUE(read.ok && read.prop);
    ASSERT_FALSE(read.prop->IsMulti());
    EXPECT_EQ(static_cast<const Prop&>(*read.prop).GetSize(), VECTOR3(0.1f, 0.2f, 0.3f));
}

TEST_F(ToolPropsTest, TheCameraFollowsTheCurrentCarrierUntilTheToolCloses)
{
    Camera* camera = GetGui()->GetCamera();
    camera->SetMode(Camera::kModeTop);
    const auto carrier = Carrier(Box(), VECTOR3(1, 1, 0), 0);
    tool->UpdateToolDisplay();
    EXPECT_TRUE(tool->IsCameraFollowing());
    EXPECT_TRUE(List().IsFollowingPerformer());
    EXPECT_EQ(List().GetFollowedPerformerName(), wxString::FromUTF8(carrier->GetName().c_str()));
    EXPECT_EQ(camera->GetMode(), Camera::kModePerspective);
    EXPECT_FALSE(camera->IsMouseEnabled());
    camera->SetMode(Camera::kModeTop);
    EXPECT_EQ(camera->GetMode(), Camera::kModePerspective) << "locked";

    ToolSingleton::GetInstance()->SetTool(0);
    EXPECT_FALSE(List().IsFollowingPerformer());
    EXPECT_EQ(camera->GetMode(), Camera::kModeTop) << "the view pushed before is back";
    EXPECT_TRUE(camera->IsMouseEnabled());
    EXPECT_TRUE(carrier->IsDrawnInEnsemble());
}
