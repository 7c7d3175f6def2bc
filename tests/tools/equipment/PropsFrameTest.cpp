// The props tool on the program's window: a box prop made from the panel,
// made wider, saved as a prop file and loaded into a new drill; the
// selected props drawn with their outlines, kept as a screenshot; and a part
// of a combined prop dragged with the mouse onto the carrier's floor.
#include "frame/MainFrameFixture.h"

#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "support/LogCapture.h"
#include "support/PumpEvents.h"
#include "support/ScreenPixels.h"
#include "support/SyntheticMouse.h"
#include "support/TestFiles.h"
#include "tools/equipment/PropFile.h"
#include "tools/equipment/ToolPrPanel.h"
#include "tools/equipment/ToolProps.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/mySpinCtrlFloat.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <wx/clrpicker.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
// Helpers that work the props tool through the events a user's clicks would cause, on the
// program's real frame. Each test opens the tool first, as the panel and Tool() depend on it being
// the current one, and queues answers in prompts before a click that asks for a file.
class PropsFrameTest : public MainFrameFixture
{
protected:
    // Gives null when the current tool is not the props tool or has no panel of the expected type,
    // so callers assert on the result. The menu command goes through the frame's own handler, and
    // the pause lets events that follow from it run.
    ToolPrPanel* OpenPropsTool()
    {
        wxCommandEvent open(wxEVT_MENU, ToolProps::kToolId);
        frame->GetEventHandler()->ProcessEvent(open);
        testsupport::PumpFor(50);
        auto* tool = dynamic_cast<ToolProps*>(ToolSingleton::GetInstance()->GetTool());
        return tool ? dynamic_cast<ToolPrPanel*>(tool->GetPanel()) : nullptr;
    }
    // The event goes straight to the panel, past the button itself, so it is handled even if the
    // button is disabled. A test that cares whether the button is usable has to check that
    // separately.
    static void Click(ToolPrPanel* panel, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(click);
    }
    static void Spin(ToolPrPanel* panel, int id, float value)
    {
        mySpinCtrlFloat* spin = panel->GetSpin(id);
        // The value goes into the control before the event is sent, because the event is given
        // none and the handler has to find the new one in the control.
        spin->SetValue(value);
        wxSpinEvent changed(wxEVT_SPINCTRL, id);
        changed.SetEventObject(spin);
        panel->GetEventHandler()->ProcessEvent(changed);
    }
    // Looked up afresh on each call, so it follows a change of tool. It is null while another tool
    // is current, and callers that dereference it rely on OpenPropsTool having succeeded.
    static ToolProps* Tool() { return dynamic_cast<ToolProps*>(ToolSingleton::GetInstance()->GetTool()); }
    // The point of the view whose ray meets the ground nearest the field
    // point, whatever the camera (the tool follows its carrier in
    // perspective).
    static wxPoint WindowPointOver(const GL_Window& view, float x, float y)
    {
        const wxSize size = view.GetClientSize();
        wxPoint best;
        // Starting from the largest float makes the first sample the best so far, whatever its
        // distance.
        float nearest = std::numeric_limits<float>::max();
        // Scans a rectangle of pixels and keeps the nearest hit across calls. Left and top are
        // included, right and bottom are not, and all four are held to the window, so a search
        // around a point at the edge never asks for a pixel outside it.
        const auto look = [&](int left, int top, int right, int bottom, int step) {
            for (int py = std::max(0, top); py < std::min(size.y, bottom); py += step)
                for (int px = std::max(0, left); px < std::min(size.x, right); px += step)
                {
                    const VECTOR3 ground = view.GetFieldPoint(px, py);
                    const float distance = std::hypot(ground.x - x, ground.y - y);
                    if (distance < nearest)
                    {
                        nearest = distance;
                        best = wxPoint(px, py);
                    }
                }
        };
        // A coarse pass over every fourth pixel finds the neighbourhood and a fine one searches it
        // pixel by pixel. For a window of 800 x 600 that is 30000 samples and at most 81 more,
        // instead of 480000.
        look(0, 0, size.x, size.y, 4);
        // The far bounds add 5 because they are excluded, which gives 4 pixels on either side. The
        // bounds are copied at the call, so they stay put while best moves.
        look(best.x - 4, best.y - 4, best.x + 5, best.y + 5, 1);
        return best;
    }
};

bool SaveShot(const wxImage& image, const wxString& name)
{
    // Missing parent folders are made too, and an existing folder is no error. The path is
    // relative to the working directory.
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    // An image that could not be captured gives false without an attempt to save it.
    return image.IsOk() && image.SaveFile("artefacts/" + name, wxBITMAP_TYPE_PNG);
}

// Pixels of the current prop's outline colour (0.3, 0.3, 1) and of the
// other selected props' (1, 0, 0).
int OutlinePixels(const wxImage& image, bool current)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
        {
            const int r = image.GetRed(x, y), g = image.GetGreen(x, y), b = image.GetBlue(x, y);
            // 0.3 of 255 is about 76, inside the band of 61 to 99, while blue must be nearly full.
            // A pure blue surface has red 0 and so is not counted as outline; the margins leave
            // room for small differences in drawing.
            if (current ? (b > 230 && r > 60 && r < 100 && g > 60 && g < 100) : (r > 230 && g < 30 && b < 30))
                ++count;
        }
    return count;
}
} // namespace

TEST_F(PropsFrameTest, ABoxPropMadeWiderTravelsToAnotherDrillInAPropFile)
{
    testsupport::LogCapture log;
    frame->AddSet();
    frame->AddSet();
    ShowTopView();
    ToolPrPanel* panel = OpenPropsTool();
    ASSERT_TRUE(panel);
    // Nothing selected: only New and the Manage section but Replace are usable.
    EXPECT_FLOAT_EQ(panel->GetSpin(ToolPrPanel::kWidth)->GetValue(), 0.0f);
    EXPECT_EQ(panel->GetColourPicker()->GetColour(), wxColour(145, 127, 127));
    EXPECT_FALSE(panel->FindWindow(ToolPrPanel::kReplace)->IsEnabled());
    EXPECT_TRUE(panel->FindWindow(ToolPrPanel::kNew)->IsEnabled());
    EXPECT_FALSE(panel->FindWindow(ToolPrPanel::kCombine)->IsEnabled());
    EXPECT_TRUE(panel->FindWindow(ToolPrPanel::kDuplicate)->IsEnabled());

    Click(panel, ToolPrPanel::kNew);
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 1);
    EXPECT_FLOAT_EQ(panel->GetSpin(ToolPrPanel::kWidth)->GetValue(), 7.5f);
    EXPECT_EQ(panel->GetPropList()->GetCount(), 1u);
    EXPECT_TRUE(panel->FindWindow(ToolPrPanel::kReplace)->IsEnabled());
    // Several steps in a row, as when a user turns the control; the last one counts: 12 feet / 20
    // = 0.6 field units.
    for (float feet : {9.0f, 10.5f, 12.0f})
        Spin(panel, ToolPrPanel::kWidth, feet);
    const auto* box = dynamic_cast<const Prop*>(Tool()->GetCurrentPropBase(true));
    ASSERT_TRUE(box);
    EXPECT_FLOAT_EQ(box->GetSize().x, 0.6f);

    const wxString path = testsupport::TempFolder("frame props") + "/wide box.prp";
    // The file dialog's answer has to be waiting before the click, since the click is handled to
    // its end before Click returns.
    prompts->files.push_back(path);
    Click(panel, ToolPrPanel::kSave);
    ASSERT_TRUE(wxFileName::FileExists(path));

    // A new drill, then the file loaded into it.
    prompts = PromptsDouble::Install(wxNO);
    // The panel and box pointers belong to the drill that ends here. Neither is used again: the
    // panel is reopened and the loaded prop looked up anew.
    frame->NewDrill();
    testsupport::PumpFor(50);
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 0);
    panel = OpenPropsTool();
    ASSERT_TRUE(panel);
    prompts->files.push_back(path);
    Click(panel, ToolPrPanel::kLoad);
    ASSERT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 1);
    const auto* loaded = dynamic_cast<const Prop*>(Tool()->GetCurrentPropBase(true));
    ASSERT_TRUE(loaded);
    EXPECT_FLOAT_EQ(loaded->GetSize().x, 0.6f);
    EXPECT_FLOAT_EQ(panel->GetSpin(ToolPrPanel::kWidth)->GetValue(), 12.0f);
    // A loaded prop comes on a new carrier at the field's origin, not where its old carrier stood.
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetPerformers()[0]->GetPosition(), VECTOR3(0, 0, 0));
    EXPECT_FALSE(log.Contains("ToolPrPanel", wxLOG_Error)) << log.Messages(wxLOG_Error);
}

TEST_F(PropsFrameTest, SelectedPropsAreDrawnWithTheirOutlines)
{
    frame->AddSet();
    frame->AddSet();
    GL_Window* view = ShowTopView();
    ToolPrPanel* panel = OpenPropsTool();
    ASSERT_TRUE(panel);
    Click(panel, ToolPrPanel::kNew);
    Click(panel, ToolPrPanel::kNew);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    ASSERT_EQ(list->GetNumberOfPerformers(), 2);
    // Side by side, both selected; the second made current.
    list->GetPerformers()[0]->SetPositionFromVector(VECTOR3(-0.6f, 0.4f, 0.0f), 1, 0);
    list->GetPerformers()[1]->SetPositionFromVector(VECTOR3(0.6f, -0.4f, 0.0f), 1, 0);
    list->SetAllPositionsToCurrentSubset();
    // With false the carrier is added to the selection, which still holds the other one after New,
    // so the group below counts two.
    list->SelectPerformerByName(wxString::FromUTF8(list->GetPerformers()[0]->GetName().c_str()), false);
    // The selection was changed in the list and not through the tool, so the tool has to take it
    // up before its group is read.
    panel->UpdateToolDisplay();
    ASSERT_EQ(Tool()->GetSelectedGroup().GetCount(), 2);
    // Closer to the followed carrier than the camera starts.
    Camera& camera = view->GetCamera();
    camera.ZoomDistance(18.0f);
    // The new distance is turned into a camera position here, so this comes between the zoom and
    // the redraw.
    camera.UpdateLocation();
    frame->UpdateDisplay();
    // The condition uses the same limits as the checks below. They are repeated on the returned
    // image, so the test does not depend on the condition having been met.
    const wxImage shot = testsupport::CaptureWindowWhen(view, [](const wxImage& image) {
        return OutlinePixels(image, true) > 50 && OutlinePixels(image, false) > 20;
    });
    EXPECT_TRUE(SaveShot(shot, "PropsToolOutlines.png"));
    EXPECT_GT(OutlinePixels(shot, true), 50) << "the current prop's blue outline";
    EXPECT_GT(OutlinePixels(shot, false), 20) << "the other selected prop's red outline";

    // Leaving the tool ends the camera follow, and the ensemble draws every
    // carrier again.
    ToolSingleton::GetInstance()->SetTool(0);
    EXPECT_FALSE(list->IsFollowingPerformer());
    for (const auto& carrier : list->GetPerformers())
        EXPECT_TRUE(carrier->IsDrawnInEnsemble());
}

// A face picture chosen in the panel that the program refuses (a GIF of a
// few bytes whose picture is 20000 x 20000) leaves the prop as it was, adds
// nothing to undo, and the user is told which file and why.
TEST_F(PropsFrameTest, ARefusedFacePictureLeavesThePropAsItWasAndNamesTheFile)
{
    frame->AddSet();
    ShowTopView();
    ToolPrPanel* panel = OpenPropsTool();
    ASSERT_TRUE(panel);
    Click(panel, ToolPrPanel::kNew);
    const std::string folder = testsupport::TempFolder("frame faces");
    const wxString good = folder + "/good.png";
    wxImage picture(6, 4);
    // The red value of 30 marks this picture, and is looked for again after the refused load.
    picture.SetRGB(wxRect(0, 0, 6, 4), 30, 160, 90);
    ASSERT_TRUE(picture.SaveFile(good, wxBITMAP_TYPE_PNG));
    prompts->files.push_back(good);
    Click(panel, ToolPrPanel::kLoadTexture);
    const auto* prop = dynamic_cast<const Prop*>(Tool()->GetCurrentPropBase(true));
    ASSERT_TRUE(prop);
    ASSERT_EQ(prop->GetFace(0).GetPath(), good);
    // Counted after the good picture is loaded, so that a step added by that load is not taken for
    // one from the refused file.
    const int undoSteps = GetUndoSingleton()->GetUndoCount();

    const wxString refused = folder + "/huge.gif";
    // Two bytes, low one first, as GIF stores its sizes: 20000 is 0x4E20 and becomes 0x20, 0x4E.
    // It holds values up to 65535.
    const auto le = [](int value) { return std::string{static_cast<char>(value & 0xFF), static_cast<char>(value >> 8)}; };
    // The file is 29 bytes long, yet its picture would need 1.2 GB at three bytes a pixel. The
    // last string is given its length of 7 because it starts with a zero byte, where a plain C
    // string would end.
    testsupport::WriteBytes(refused.utf8_string(), "GIF89a" + le(20000) + le(20000) + std::string(3, '\0') + "\x2C" +
                                                       le(0) + le(0) + le(20000) + le(20000) +
                                                       std::string("\x00\x02\x02\x44\x01\x00\x3B", 7));
    prompts->told.clear();
    prompts->files.push_back(refused);
    Click(panel, ToolPrPanel::kLoadTexture);
    EXPECT_EQ(prop->GetFace(0).GetPath(), good);
    // The path alone could survive while the picture was lost, so a pixel is checked as well.
    EXPECT_EQ(prop->GetFace(0).GetImage().GetRed(0, 0), 30);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), undoSteps);
    // Stops the test here if no message came, as the next lines read the first one.
    ASSERT_EQ(prompts->told.size(), 1u);
    EXPECT_TRUE(prompts->told[0].Contains("\"" + refused + "\"")) << prompts->told[0];
    EXPECT_TRUE(prompts->told[0].Contains("20000 x 20000")) << prompts->told[0];
}

// Combining deletes the other selected carriers with their drill, and the
// warning says so; it also says that Undo brings them back, which it does.
TEST_F(PropsFrameTest, TheCombineWarningSaysThatUndoBringsThePropsBack)
{
    frame->AddSet();
    ShowTopView();
    ToolPrPanel* panel = OpenPropsTool();
    ASSERT_TRUE(panel);
    Click(panel, ToolPrPanel::kNew);
    Click(panel, ToolPrPanel::kNew);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    ASSERT_EQ(list->GetNumberOfPerformers(), 2);
    list->GetPerformers()[0]->SetPositionFromVector(VECTOR3(-0.6f, 0.4f, 0.0f), 1, 0);
    list->SetAllPositionsToCurrentSubset();
    list->SelectPerformerByName(wxString::FromUTF8(list->GetPerformers()[0]->GetName().c_str()), false);
    panel->UpdateToolDisplay();
    ASSERT_EQ(Tool()->GetSelectedGroup().GetCount(), 2);
    // Checked on its own because Click would reach the handler of a disabled button too.
    ASSERT_TRUE(panel->FindWindow(ToolPrPanel::kCombine)->IsEnabled());

    // The new double agrees to the warning and starts with an empty record, so the first question
    // in it is the one about combining.
    prompts = PromptsDouble::Install(wxOK);
    Click(panel, ToolPrPanel::kCombine);
    ASSERT_EQ(prompts->asked.size(), 1u);
    const wxString warning = prompts->asked[0];
    EXPECT_TRUE(warning.Contains("DELETE the drill for all selected props")) << warning;
    EXPECT_TRUE(warning.Contains("Edit > Undo brings them back with their drill.")) << warning;
    EXPECT_FALSE(warning.Contains("CANNOT BE UNDONE")) << warning;
    ASSERT_EQ(list->GetNumberOfPerformers(), 1);

    wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
    frame->GetEventHandler()->ProcessEvent(undo);
    EXPECT_EQ(list->GetNumberOfPerformers(), 2);
}

// A part of a combined prop that a prop file raised off the floor, dragged
// in Edit Combined with the mouse, goes to the point under the mouse on the
// carrier's floor; the other part stays; one Undo puts it back.
TEST_F(PropsFrameTest, ADraggedPartOfACombinedPropGoesToTheFloorUnderTheMouse)
{
    frame->AddSet();
    GL_Window* view = ShowTopView();
    // Snapping would move the part to a grid point, and the comparison with the exact point under
    // the mouse would fail.
    GetGui()->SetSnapToGrid(false);
    ToolPrPanel* panel = OpenPropsTool();
    ASSERT_TRUE(panel);
    auto* combined = new PropMulti();
    combined->AddProp(new Prop(VECTOR3(0.4f, 0.4f, 0.1f), VECTOR3(1, 1, 0)), 0.0f, VECTOR3(-1.0f, 0.0f, 0.0f));
    // This part starts 0.1 above the floor, so a drag that changed just x and y would leave a z
    // that the test can tell from 0.
    combined->AddProp(new Prop(VECTOR3(0.4f, 0.4f, 0.1f), VECTOR3(0, 0, 1)), 0.0f, VECTOR3(1.0f, 0.0f, 0.1f));
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    const boost::shared_ptr<Performer> carrier = list->AddNewPerformer(0.0f, 0.0f, "James");
    carrier->SetProp(combined);
    list->SetAllPositionsToCurrentSubset();
    list->SelectPerformerByName(wxString::FromUTF8(carrier->GetName().c_str()), true);
    // The carrier was added and selected without the tool, which has to learn of it before Edit
    // Combined is clicked.
    panel->UpdateToolDisplay();
    Click(panel, ToolPrPanel::kEditCombined);
    ASSERT_TRUE(Tool()->multiMode);
    frame->UpdateDisplay();
    testsupport::PumpFor(50);

    const float facing = ToolProps::Facing(*carrier);
    // Part positions are in the carrier's own axes, so the second part's (1, 0) is turned by the
    // carrier's facing to find it on the field. Nothing is added for the carrier's place, as it
    // stands at (0, 0).
    const VECTOR2 grab = Vector2Rotate(VECTOR2(1.0f, 0.0f), facing);
    const wxPoint from = WindowPointOver(*view, grab.x, grab.y);
    const wxPoint to = WindowPointOver(*view, 2.0f, 1.5f);
    const int steps = GetUndoSingleton()->GetUndoCount();
    testsupport::Press(view, from);
    // A short move and then a long one, both between press and release; together they must make a
    // single undo step.
    testsupport::SendMouse(view, wxEVT_MOTION, from + wxPoint(2, -2), true);
    testsupport::SendMouse(view, wxEVT_MOTION, to, true);
    testsupport::Release(view, to);
    testsupport::PumpFor(50);

    // Read from the carrier again instead of through combined, so the check holds even if the edit
    // put another object in its place.
    const auto* whole = dynamic_cast<const PropMulti*>(carrier->GetProp());
    ASSERT_TRUE(whole);
    // Worked out from the pixel really used, not from (2, 1.5): a whole pixel seldom meets the
    // ground exactly there, and the tolerance is just 0.0001.
    const VECTOR3 expected = ToolProps::LocalPoint(view->GetFieldPoint(to.x, to.y), carrier->GetPosition(), facing);
    const VECTOR3 dragged = whole->GetProp(1)->GetPosition();
    EXPECT_NEAR(dragged.x, expected.x, 1e-4f);
    EXPECT_NEAR(dragged.y, expected.y, 1e-4f);
    EXPECT_EQ(dragged.z, 0.0f);
    EXPECT_EQ(whole->GetProp(0)->GetPosition(), VECTOR3(-1.0f, 0.0f, 0.0f));
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), steps + 1);
    // Blue may be as low as 121 to allow for shading, while red and green must stay under 60. The
    // other part is yellow, with full red and green, and cannot pass for this one.
    const auto blue = [&to](const wxImage& image) {
        return image.GetBlue(to.x, to.y) > 120 && image.GetRed(to.x, to.y) < 60 && image.GetGreen(to.x, to.y) < 60;
    };
    const wxImage shot = testsupport::CaptureWindowWhen(view, blue);
    EXPECT_TRUE(SaveShot(shot, "PropPartDragged.png"));
    EXPECT_TRUE(blue(shot)) << "the blue part under the mouse";

    ASSERT_TRUE(RunMenuCommand(wxID_UNDO));
    // Looked up again after Undo for the same reason. The height of 0.1 must come back along with
    // x and y.
    whole = dynamic_cast<const PropMulti*>(carrier->GetProp());
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->GetProp(1)->GetPosition(), VECTOR3(1.0f, 0.0f, 0.1f));
}
