// The drum set editor on the program's window: the camera fixed on the
// preview while the editor is open and given back as it was, a shot of the
// preview figure wearing the edited set between its two banner boards, and
// a new set made from the default, recoloured, saved and worn by a snare on
// the field.
#include "EditorFrameFixture.h"
#include "ReadOnlyPackage.h"

#include "app/GlobalSettings.h"
#include "app/SrdTextCtrl.h"
#include "equipment/Drum.h"
#include "equipment/DrumSet.h"
#include "equipment/EquipmentTexture.h"
#include "models/ModelGroup.h"
#include "models/ModelSet.h"
#include "motion/CEEquipmentTexture.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/equipment/ToolDEPanel.h"
#include "tools/equipment/ToolDrumEditor.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "view/Gui.h"

#include <wx/choice.h>
#include <wx/listbox.h>

namespace
{

// Runs the editor through the program's own window and commands, with the prompts answered by the
// fixture.
class DrumEditorFrameTest : public editortest::EditorFrameFixture
{
protected:
    // Null when the drum editor is not the current tool, which the tests use to see that it has
    // closed.
    ToolDEPanel* Panel() const { return CurrentPanel<ToolDEPanel>(ToolDrumEditor::kId); }
};

TEST_F(DrumEditorFrameTest, ThePreviewHoldsTheCameraAndShowsTheEditedSetUntilTheEditorCloses)
{
    GL_Window* view = ShowTopView();
    Camera& camera = view->GetCamera();
    // Copied before the editor opens and moves the camera, to compare with the focus given back at
    // the end.
    const VECTOR3 focus = camera.GetFocus();
    // Switched off beforehand, so that the editor has to switch textures on for its preview and
    // back off on closing. Had they been on already, neither step would show.
    GlobalSettings::GetInstance()->SetPropTexturesEnabled(false);

    Command(ToolDrumEditor::kId);
    ToolDEPanel* panel = Panel();
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ(Camera::kModePerspectiveFast, camera.GetMode());
    EXPECT_FALSE(camera.IsMouseEnabled());
    // A request for another mode has no effect while the editor holds the camera.
    camera.SetMode(Camera::kModeTop);
    EXPECT_EQ(Camera::kModePerspectiveFast, camera.GetMode()) << "the mode is locked while the editor is open";
    EXPECT_TRUE(GlobalSettings::GetInstance()->GetPropTexturesEnabled());

    ASSERT_TRUE(panel->GetEditor().LoadTextureFile(ImageFile("magenta", Magenta())));
    view->Refresh();
    // Drawing may take a while to reach the window, so the capture is tied to a condition. The
    // count is checked again below, because the capture itself asserts nothing.
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return testsupport::CountPixels(image, &IsMagenta) > 200; });
    EXPECT_TRUE(SaveShot(shot, "DrumSetEditor.png"));
    EXPECT_GT(testsupport::CountPixels(shot, &IsMagenta), 200) << "the snare wears the new texture";
    // The boards beside the figure show the set's banner (blue).
    EXPECT_GT(testsupport::CountPixels(shot, [](int r, int g, int b) { return b > 120 && r < 60 && g < 90; }), 2000);

    // A change left unsaved: Cancel keeps the editor open.
    prompts->asked.clear();
    // Choosing another tool makes the editor close, and the unsaved texture makes it ask first.
    // The answer it gets here is Cancel.
    Command(kDisplayOptionsTool);
    EXPECT_EQ(1u, prompts->asked.size());
    // The same pointer as before: the panel stayed open and was not closed and built again.
    ASSERT_EQ(panel, Panel());

    // Edit > Undo takes the texture back, which leaves nothing to ask.
    Command(wxID_UNDO);
    EXPECT_FALSE(panel->GetEditor().GetSession().NeedsSavePrompt());
    // One pixel is enough, as the loaded image was a single colour: with the texture undone, the
    // pixel at 5, 5 is no longer magenta.
    const wxImage undone = panel->GetEditor().GetDrumSet().GetDrum(DrumSetEditor::kSnare)->GetTexture();
    EXPECT_FALSE(IsMagenta(undone.GetRed(5, 5), undone.GetGreen(5, 5), undone.GetBlue(5, 5)));
    prompts->asked.clear();
    // The same command as before now closes the editor, since after the undo there is nothing to
    // save.
    Command(kDisplayOptionsTool);
    EXPECT_TRUE(prompts->asked.empty());
    EXPECT_EQ(nullptr, Panel());
    EXPECT_EQ(Camera::kModeTop, camera.GetMode());
    EXPECT_TRUE(camera.IsMouseEnabled());
    // Compared with a tolerance because the coordinates are floating point.
    EXPECT_NEAR(focus.x, camera.GetFocus().x, 1e-4);
    EXPECT_NEAR(focus.y, camera.GetFocus().y, 1e-4);
    // The mode that was refused a change above takes one again, so the lock went with the editor
    // and not only the preview's view.
    camera.SetMode(Camera::kModePerspective);
    EXPECT_EQ(Camera::kModePerspective, camera.GetMode()) << "the mode is unlocked";
    EXPECT_FALSE(GlobalSettings::GetInstance()->GetPropTexturesEnabled());
}

TEST_F(DrumEditorFrameTest, ADrumSetMadeFromTheDefaultAndRecolouredIsWornByASnare)
{
    GL_Window* view = ShowTopView();
    frame->AddSet();
    Command(ToolDrumEditor::kId);
    ToolDEPanel* panel = Panel();
    ASSERT_NE(nullptr, panel);

    // New, a taken name typed (the warning stays), then a free one.
    Click(panel->GetNewButton());
    // An empty name is no name to save under, so Accept is off from the start.
    EXPECT_EQ("", panel->GetNameText()->GetValue());
    EXPECT_FALSE(panel->GetAcceptButton()->IsEnabled());
    // SetValue sends a text event, unlike ChangeValue, so the panel hears of the name as if it had
    // been typed and sets the Accept button anew.
    panel->GetNameText()->SetValue("Brellum Blue");
    EXPECT_FALSE(panel->GetAcceptButton()->IsEnabled());
    panel->GetNameText()->SetValue("Fire");
    EXPECT_TRUE(panel->GetAcceptButton()->IsEnabled());
    panel->GetCreatorText()->SetValue("Tester");
    Click(panel->GetAcceptButton());
    // The package takes its file name from the set's name: "Fire" becomes Fire.drum.
    const wxString package = srd::misc::GetSrdDrumsDir(true) + "Fire.drum";
    ASSERT_TRUE(wxFileExists(package));
    EXPECT_TRUE(panel->GetSaveButton()->IsEnabled());

    // The snare's wrap recoloured and saved.
    wxChoice* instruments = panel->GetInstrumentChoice();
    const int snare = instruments->FindString("snare");
    ASSERT_NE(wxNOT_FOUND, snare);
    // SetSelection sends no event of its own. The next line sends the choice event, without which
    // the panel would go on editing the instrument it had before.
    instruments->SetSelection(snare);
    Click(instruments, wxEVT_CHOICE);
    // Queued before the click, because the button asks for a file at once and the prompts answer
    // from this list.
    prompts->files = {ImageFile("magenta", Magenta())};
    Click(panel->GetLoadTextureButton());
    EXPECT_TRUE(panel->GetEditor().GetSession().NeedsSavePrompt());
    Click(panel->GetSaveButton());
    EXPECT_FALSE(panel->GetEditor().GetSession().NeedsSavePrompt());
    // The set was just saved, so the editor closes without being held back by a question.
    Command(kDisplayOptionsTool);
    ASSERT_EQ(nullptr, Panel());

    // A snare on the field wears the saved set.
    auto performer = PerformerListSingleton::GetInstance()->AddNewPerformer(0.0f, 0.0f, "James");
    performer->SetPositionFromVector(VECTOR3(0.0f, 0.0f, 0.0f), 1, 0);
    // The snare, the uniform and the texture are all given at the same set and count, 1 and 0,
    // which is also made current below; at another count the shot might not show them.
    performer->AddEquipmentChangeEvent(1, 0, DrumSetEditor::kSnare);
    performer->SetBaseUniform("Stridera");
    performer->AddCountEvent(1, 0, new CEEquipmentTexture("Fire", 1));
    frame->GetPanelMain()->SetDisplayMode(701);
    // The performer stands at the origin, so the camera looks at a point 0.35 above it from close
    // by.
    view->GetCamera().SetLocationAndFocus(VECTOR3(0.0f, -1.4f, 0.8f), VECTOR3(0.0f, 0.0f, 0.35f));
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    view->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return testsupport::CountPixels(image, &IsMagenta) > 100; });
    EXPECT_TRUE(SaveShot(shot, "DrumSetWornOnField.png"));
    EXPECT_GT(testsupport::CountPixels(shot, &IsMagenta), 100);
    // The magenta pixels show the colour on the field; the name shows that the model got it from
    // the saved set.
    EXPECT_EQ("Fire",
              GetGui()->GetModelGroup("James")->GetModelSet(performer->GetModelInstance())->GetDrumSetName());
}
// Save stays off for a set whose name gives the file of another set.
TEST_F(DrumEditorFrameTest, SaveStaysOffWhereTheSetsFileHoldsAnother)
{
    const std::filesystem::path drums(srd::misc::GetSrdDrumsDir().utf8_string());
    // After these two copies Old.drum holds a set named "Red" and Red.drum holds one named "Blue".
    // Both must be in the folder before the editor opens and lists the sets.
    editortest::CopyWithProfile(drums / "Brellum Blue.drum", drums / "Old.drum", "DrumSet.drm",
                                editortest::DrumSetProfile("Red", true));
    editortest::CopyWithProfile(drums / "Brellum Blue.drum", drums / "Red.drum", "DrumSet.drm",
                                editortest::DrumSetProfile("Blue", true));
    ShowTopView();
    Command(ToolDrumEditor::kId);
    ToolDEPanel* panel = Panel();
    ASSERT_NE(nullptr, panel);
    // Saving "Red" would write Red.drum, which holds "Blue", so Save is off. Saving "Blue" would
    // write Blue.drum, which does not exist, so Save is on. Save As stays on for both, since it
    // asks for a new name.
    for (const auto& [name, saves] : {std::pair{"Red", false}, {"Blue", true}})
    {
        wxListBox* list = panel->GetList();
        // Selecting in code sends no event, so the list event is sent by hand on the next line.
        list->SetSelection(list->FindString(name));
        Click(list, wxEVT_LISTBOX);
        // Makes sure the set was really chosen before its buttons are judged.
        ASSERT_EQ(name, panel->GetNameText()->GetValue());
        EXPECT_EQ(saves, panel->GetSaveButton()->IsEnabled()) << name;
        EXPECT_TRUE(panel->GetSaveAsButton()->IsEnabled()) << name;
    }
}

TEST_F(DrumEditorFrameTest, AReadOnlySetLeavesOnlyBrowsingAndItsLookToChange)
{
    const std::filesystem::path drums(srd::misc::GetSrdDrumsDir().utf8_string());
    // The shipped package under a new name, with its profile marked as not editable.
    editortest::CopyWithProfile(drums / "Brellum Blue.drum", drums / "Factory.drum", "DrumSet.drm",
                                editortest::DrumSetProfile("Factory", false));
    ShowTopView();
    Command(ToolDrumEditor::kId);
    ToolDEPanel* panel = Panel();
    ASSERT_NE(nullptr, panel);

    // One control and whether it must be enabled for a read-only set and for an editable one. The
    // name is only for the failure messages.
    struct Row
    {
        const char* control;
        wxWindow* window;
        bool readOnly, editable;
    };
    // Making, importing, copying, browsing and trying out textures stay on for both sets. Whatever
    // would change, remove or export the package itself is on for the editable one only: Save, for
    // example, is false, then true.
    const Row rows[] = {
        {"New", panel->GetNewButton(), true, true},
        {"Import", panel->GetImportButton(), true, true},
        {"Save As", panel->GetSaveAsButton(), true, true},
        {"list", panel->GetList(), true, true},
        {"Delete", panel->GetDeleteButton(), false, true},
        {"Export", panel->GetExportButton(), false, true},
        {"Save", panel->GetSaveButton(), false, true},
        {"name", panel->GetNameText(), false, true},
        {"creator", panel->GetCreatorText(), false, true},
        {"instrument", panel->GetInstrumentChoice(), true, true},
        {"Load Texture", panel->GetLoadTextureButton(), true, true},
        // The labels of the section grey with it.
        {"list label", wxWindow::FindWindowByLabel(_("DrumSets:"), panel), false, true},
        {"name label", wxWindow::FindWindowByLabel(_("DrumSet Name:"), panel), false, true},
        {"creator label", wxWindow::FindWindowByLabel(_("DrumSet Creator:"), panel), false, true},
        {"instrument label", wxWindow::FindWindowByLabel(_("Current Instrument:"), panel), true, true},
    };
    // The labels are looked up by their text, which gives null when none matches. All windows are
    // checked here because the loop below dereferences them.
    for (const Row& row : rows)
        ASSERT_NE(nullptr, row.window) << row.control;
    // The read-only set comes first, so the second round also shows that the controls switched off
    // for it come back on.
    for (const char* name : {"Factory", "Brellum Blue"})
    {
        wxListBox* list = panel->GetList();
        list->SetSelection(list->FindString(name));
        Click(list, wxEVT_LISTBOX);
        ASSERT_EQ(name, panel->GetNameText()->GetValue());
        const bool readOnly = wxString(name) == "Factory";
        for (const Row& row : rows)
            EXPECT_EQ(readOnly ? row.readOnly : row.editable, row.window->IsEnabled()) << name << ": " << row.control;
        // Enabled and editable are different things: for "Brellum Blue" the name field is enabled,
        // yet its text cannot be typed over, as a name is entered only through New or Save As.
        EXPECT_FALSE(panel->GetNameText()->IsEditable()) << name;
    }
}
} // namespace
