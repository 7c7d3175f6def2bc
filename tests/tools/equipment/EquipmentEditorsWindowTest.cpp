// The equipment editors against the drill in the real main window: a flag,
// a drum set and a uniform saved in their editors show at once on the
// performers already wearing them on the field; closing the window asks
// about an editor's unsaved changes as it asks about the drill's; and an
// editor open at File > Open goes with its own preview figure. The
// field with the guards carrying the saved flag is kept as a build artefact
// (artefacts/FlagSavedOnField.png). A uniform whose materials the
// character-model library cannot read is refused, at its import and when it
// is chosen.
#include "EditorFrameFixture.h"
#include "EditorPrompts.h"

#include "equipment/Drum.h"
#include "equipment/DrumSet.h"
#include "equipment/Flag.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ControlInput.h"
#include "support/ScopedSeam.h"
#include "support/ZipFiles.h"
#include "tools/equipment/DrumSetEditor.h"
#include "tools/equipment/ToolDEPanel.h"
#include "tools/equipment/ToolDrumEditor.h"
#include "tools/equipment/ToolFEPanel.h"
#include "tools/equipment/ToolFlagEditor.h"
#include "tools/equipment/ToolUEPanel.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <cal3d/corematerial.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/listbox.h>

#include <functional>
#include <set>

// A namespace of its own: the folder's tests share translation units.
namespace editorswindow
{
namespace fs = std::filesystem;
using editortest::EditorPrompts;

constexpr int kUniformEditor = 850;
constexpr int kSnare = 1801;
constexpr int kFlag = 2005;
// A pose of the flag's own, held while the guard stands.
constexpr int kFlagPose = 1711;
// The kinds of CEEquipmentTexture.
constexpr int kFlagTexture = 0;
constexpr int kDrumTexture = 1;

bool IsGreen(int r, int g, int b)
{
    return g > 120 && r < 90 && b < 100;
}

// Blue as no uniform, the sky or the shipped flag has it.
bool IsBlue(int r, int g, int b)
{
    return b > 150 && r < 50 && g < 50;
}

class EquipmentEditorsWindow : public editortest::EditorFrameFixture
{
protected:
    void SetUp() override
    {
        EditorFrameFixture::SetUp();
        frame->AddSet();
        view = ShowTopView();
    }

    // A performer of the kind at x on the front line, holding the equipment
    // and, when named, wearing the flag or drum set.
    boost::shared_ptr<Performer> Add(const char* kind, float x, int equipment, const char* item = nullptr,
                                     int itemKind = kFlagTexture)
    {
        auto performer = PerformerListSingleton::GetInstance()->AddNewPerformer(x, 0.0f, kind);
        performer->SetPositionFromVector(VECTOR3(x, 0.0f, 0.0f), 1, 0);
        performer->AddEquipmentChangeEvent(1, 0, equipment);
        performer->SetBaseUniform("Stridera");
        if (item)
            performer->AddCountEvent(1, 0, new CEEquipmentTexture(item, itemKind));
        return performer;
    }

    // The field in 3D from the front, close up on the performers at the
    // origin, read back once the count of pixels passes the bar.
    wxImage ShowField(const std::function<bool(int, int, int)>& colour, int atLeast)
    {
        frame->GetPanelMain()->SetDisplayMode(701);
        view->GetCamera().SetLocationAndFocus(VECTOR3(0.0f, -1.6f, 0.8f), VECTOR3(0.0f, 0.0f, 0.35f));
        GetDrillSetList().SetCurrentSetAndCount(1, 0);
        view->Refresh(false);
        view->Update();
        return testsupport::CaptureWindowWhen(
            view, [&](const wxImage& image) { return testsupport::CountPixels(image, colour) >= atLeast; });
    }

    template <class Panel> Panel* Open(int id)
    {
        Command(id);
        return CurrentPanel<Panel>(id);
    }

    // Another tool chosen; the editor's panel goes when the loop is idle.
    void CloseEditor()
    {
        Command(kDisplayOptionsTool);
        wxTheApp->ProcessIdle();
        ASSERT_EQ(ToolSingleton::GetInstance()->GetToolId(), kDisplayOptionsTool);
    }

    static void PickColour(wxColourPickerCtrl* picker, const wxColour& colour)
    {
        picker->SetColour(colour);
        wxColourPickerEvent picked(picker, picker->GetId(), colour);
        picker->GetEventHandler()->ProcessEvent(picked);
    }

    GL_Window* view = nullptr;
};

// Saving a flag reads it again with new materials: the guards already
// carrying it, holding it in a pose of their own, show the saved flag, not a
// bare grey one.
TEST_F(EquipmentEditorsWindow, GuardsCarryingAFlagShowItAsSavedInTheFlagEditor)
{
    for (const float x : {-0.25f, 0.25f})
        Add("Sally", x, kFlag, "Flag1")->AddCountEvent(1, 0, new CEInstrumentPose(kFlagPose, 0.0f, wxString(), true));
    EXPECT_LT(testsupport::CountPixels(ShowField(&IsBlue, 0), &IsBlue), 50);

    auto* panel = Open<ToolFEPanel>(ToolFlagEditor::kId);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetEditor().GetItemName(), "Flag1");
    ASSERT_TRUE(panel->GetEditor().LoadTextureFile(ImageFile("blue", wxColour(0, 0, 255))));
    Click(panel->GetSaveButton());
    EXPECT_FALSE(panel->GetEditor().GetSession().NeedsSavePrompt());
    CloseEditor();

    const wxImage field = ShowField(&IsBlue, 400);
    EXPECT_TRUE(SaveShot(field, "FlagSavedOnField.png"));
    EXPECT_GE(testsupport::CountPixels(field, &IsBlue), 400) << "both flags wear the saved texture";
}

TEST_F(EquipmentEditorsWindow, ASnareWearingADrumSetShowsItAsSavedInTheDrumEditor)
{
    Add("James", 0.0f, kSnare, "Brellum Blue", kDrumTexture);
    EXPECT_EQ(testsupport::CountPixels(ShowField(&IsMagenta, 0), &IsMagenta), 0);

    auto* panel = Open<ToolDEPanel>(ToolDrumEditor::kId);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetEditor().GetItemName(), "Brellum Blue");
    testsupport::Choose(panel->GetInstrumentChoice(), "snare");
    ASSERT_TRUE(panel->GetEditor().LoadTextureFile(ImageFile("magenta", Magenta())));
    Click(panel->GetSaveButton());
    EXPECT_FALSE(panel->GetEditor().GetSession().NeedsSavePrompt());
    CloseEditor();

    EXPECT_GE(testsupport::CountPixels(ShowField(&IsMagenta, 100), &IsMagenta), 100);
}

TEST_F(EquipmentEditorsWindow, PerformersWearingAUniformShowItAsSavedInTheUniformEditor)
{
    auto* panel = Open<ToolUEPanel>(kUniformEditor);
    ASSERT_NE(panel, nullptr);
    panel->GetUniform()->SetName("Parade");
    ASSERT_TRUE(panel->SaveUniformAs("Parade"));
    CloseEditor();
    // Loaded as the performer editor loads the uniform it gives.
    ASSERT_TRUE(GetGui()->GetModelGroup("James")->GetUniformByName("Parade"));
    Add("James", 0.0f, 0)->SetBaseUniform("Parade");
    EXPECT_LT(testsupport::CountPixels(ShowField(&IsGreen, 0), &IsGreen), 50);

    panel = Open<ToolUEPanel>(kUniformEditor);
    ASSERT_NE(panel, nullptr);
    testsupport::Choose(panel->GetUniformList(), "Parade");
    ASSERT_EQ(panel->GetUniform()->GetName(), "Parade");
    testsupport::Choose(panel->GetRegionChoice(), "ShirtFront");
    PickColour(panel->GetColourPicker(), wxColour(20, 170, 60));
    ASSERT_TRUE(panel->Save());
    CloseEditor();

    EXPECT_GE(testsupport::CountPixels(ShowField(&IsGreen, 300), &IsGreen), 300);
}

// The window's close asks about the open editor's unsaved changes as it
// asks about the drill's, once: a change to the read-only shipped uniform,
// which only Save As could keep, and one to a uniform of the user's, which
// Yes saves before the window closes.
TEST_F(EquipmentEditorsWindow, ClosingTheWindowAsksAboutAnEditorsUnsavedChanges)
{
    testsupport::ScopedSeam<UserPrompts, EditorPrompts> asked;
    auto* panel = Open<ToolUEPanel>(kUniformEditor);
    ASSERT_NE(panel, nullptr);
    wxChoice* head = panel->GetAccessoryChoice("Head");
    GetUndoSingleton()->SetSaved(true);

    testsupport::Choose(head, "Busby");
    asked->answers = {wxNO};
    EXPECT_FALSE(frame->Close(false));
    ASSERT_EQ(asked->asked.size(), 1u);
    EXPECT_TRUE(asked->Last().Contains("read-only")) << asked->Last();
    ASSERT_EQ(CurrentPanel<ToolUEPanel>(kUniformEditor), panel);
    EXPECT_EQ(head->GetStringSelection(), "Busby");

    panel->GetUniform()->SetName("Parade");
    ASSERT_TRUE(panel->SaveUniformAs("Parade"));
    testsupport::Choose(head, "Shako");
    asked->answers = {wxCANCEL};
    EXPECT_FALSE(frame->Close(false));
    ASSERT_EQ(asked->asked.size(), 2u);
    EXPECT_TRUE(asked->Last().Contains("would you like to save the changes now?")) << asked->Last();
    ASSERT_EQ(CurrentPanel<ToolUEPanel>(kUniformEditor), panel);

    asked->answers = {wxYES};
    EXPECT_TRUE(frame->Close(false));
    EXPECT_EQ(asked->asked.size(), 3u);
    wxTheApp->ProcessIdle();
    EXPECT_EQ(GetDrillFrame(), nullptr);
    frame = nullptr;
    const fs::path profile = fs::path(srd::misc::GetSrdUniformsDir(true).utf8_string()) / "James" / "Parade.uni";
    EXPECT_NE(testsupport::ReadBytes(profile).find("shako_mesh.xmf"), std::string::npos);
}

// File > Open closes the editor and lets the performers' figures go, which
// renumbers the kind's model sets: the editor's preview figure goes with the
// editor, and takes away no figure of the opened drill's performers.
TEST_F(EquipmentEditorsWindow, AnEditorOpenAtFileOpenTakesItsOwnFigureAlong)
{
    const struct
    {
        int tool;
        const char* kind;
        int equipment;
        std::function<int()> previewFigure;
    } editors[] = {
        {ToolFlagEditor::kId, "Sally", kFlag,
         [this] { return CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId)->GetModelInstance(); }},
        {ToolDrumEditor::kId, "James", kSnare,
         [this] { return CurrentPanel<ToolDEPanel>(ToolDrumEditor::kId)->GetModelInstance(); }},
        {kUniformEditor, "James", kSnare,
         [this] { return CurrentPanel<ToolUEPanel>(kUniformEditor)->GetModelInstance(); }},
    };
    for (const auto& editor : editors)
    {
        SCOPED_TRACE(editor.tool);
        GetUndoSingleton()->SetSaved(true);
        frame->NewDrill();
        frame->AddSet();
        for (const float x : {-0.5f, 0.0f, 0.5f})
            Add(editor.kind, x, editor.equipment);
        const wxString drill = wxString::FromUTF8(testsupport::TempFolder("across")) + "/Three.drlx";
        ASSERT_TRUE(frame->SaveDrlxRapid(drill, 1, GetDrillSetList().GetNumberOfSets()));
        Add(editor.kind, 1.0f, editor.equipment);
        ShowField(&IsMagenta, 0);
        ModelGroup* group = GetGui()->GetModelGroup(editor.kind);
        ASSERT_EQ(group->GetNumberOfModelSets(), 4);

        Command(editor.tool);
        const ModelSet* preview = group->GetModelSet(editor.previewFigure());
        ASSERT_NE(preview, nullptr);
        prompts->files = {drill};
        GetUndoSingleton()->SetSaved(true);
        Command(wxID_OPEN);
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        ASSERT_EQ(list->GetPerformers().size(), 3u);
        // The performers of the opened drill get their figures.
        std::set<const ModelSet*> figures;
        for (const auto& performer : list->GetPerformers())
            figures.insert(group->GetModelSet(performer->GetModelInstance()));
        EXPECT_EQ(figures.size(), 3u);
        EXPECT_FALSE(figures.count(nullptr));
        EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolSingleton::kWelcomeTool);
        EXPECT_EQ(group->GetNumberOfModelSets(), 3) << "the preview figure went with the editor";
    }
}

// A picture an editor refuses leaves the flag's texture, the snare's and the
// shirt front's picture as they were, adds nothing to undo, and the user is
// told which file was refused and why: a GIF of 20000 x 20000 in 29 bytes,
// one whose picture hides behind an extension, and a TGA whose colour map has
// entries of 0 bits, which the toolkit's decoders took without bound or
// crashed on.
TEST_F(EquipmentEditorsWindow, ARefusedPictureLeavesEachEditorsItemAsItWasAndNamesTheFile)
{
    testsupport::ScopedSeam<UserPrompts, EditorPrompts> asked;
    const std::string folder = testsupport::TempFolder("refused pictures");
    const auto file = [&folder](const char* name, const std::string& bytes) {
        testsupport::WriteBytes(folder + "/" + name, bytes);
        return wxString::FromUTF8(folder + "/" + name);
    };
    const wxString hugeGif = file("huge.gif", std::string("GIF89a\x20\x4E\x20\x4E\x00\x00\x00,\x00\x00\x00\x00"
                                                          "\x20\x4E\x20\x4E\x00\x02\x02\x44\x01\x00;",
                                                          29));
    // The toolkit read the extension as six bytes and found the picture of
    // 20000 x 20000 behind it; read as the format has it, there is none.
    const wxString hiddenGif = file("hidden.gif", std::string("GIF89a\x01\x00\x01\x00\x00\x00\x00!\xF9\x00;\x00\x00\x00\x00,"
                                                              "\x00\x00\x00\x00\x20\x4E\x20\x4E\x00\x02\x02\x44\x01\x00;",
                                                              37));
    const wxString zeroBitTga = file("zero-bit-map.tga", std::string("\x00\x00\x01\x00\x00\x01\x00\x00\x00\x00\x00\x00"
                                                                     "\x01\x00\x01\x00\x08\x00\x00",
                                                                     19));
    const auto pixel = [](const wxImage& image) {
        return image.IsOk() ? wxString::Format("%dx%d %d,%d,%d", image.GetWidth(), image.GetHeight(),
                                               image.GetRed(0, 0), image.GetGreen(0, 0), image.GetBlue(0, 0))
                            : wxString("none");
    };
    const struct
    {
        const char* what;
        int tool;
        wxString refused;
        const char* reason;
        // Chooses the item's picture from the prompts' file chooser.
        std::function<void()> load;
        // What the item shows, and the steps its undo holds.
        std::function<wxString()> shown;
        std::function<int()> undoSteps;
    } editors[] = {
        {"flag", ToolFlagEditor::kId, zeroBitTga, "TGA",
         [this] { CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId)->GetEditor().LoadTexture(); },
         [&, this] { return pixel(CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId)->GetEditor().GetFlag().GetTexture()); },
         [this] {
             return CurrentPanel<ToolFEPanel>(ToolFlagEditor::kId)->GetEditor().GetSession().GetUndo().GetUndoCount();
         }},
        {"drum set", ToolDrumEditor::kId, hugeGif, "20000 x 20000",
         [this] { CurrentPanel<ToolDEPanel>(ToolDrumEditor::kId)->GetEditor().LoadTexture(); },
         [&, this] {
             return pixel(
                 CurrentPanel<ToolDEPanel>(ToolDrumEditor::kId)->GetEditor().GetDrumSet().GetDrum(kSnare)->GetTexture());
         },
         [this] {
             return CurrentPanel<ToolDEPanel>(ToolDrumEditor::kId)->GetEditor().GetSession().GetUndo().GetUndoCount();
         }},
        {"uniform", kUniformEditor, hiddenGif, "holds no picture",
         [this] {
             wxCommandEvent press;
             CurrentPanel<ToolUEPanel>(kUniformEditor)->OnButtonLoadTexture(press);
         },
         [this] {
             ToolUEPanel* panel = CurrentPanel<ToolUEPanel>(kUniformEditor);
             const int region = panel->GetModelGroup()->GetPart("ShirtFront")->bodyPartId;
             CalCoreMaterial* material =
                 panel->GetCoreMaterial(region, panel->GetUniform()->GetMaterialIndex(region));
             return wxString(material && material->getMapCount() > 0 ? material->getMapFilename(0) : std::string());
         },
         [this] { return CurrentPanel<ToolUEPanel>(kUniformEditor)->GetSession().GetUndo().GetUndoCount(); }},
    };
    bool first = true;
    for (const auto& editor : editors)
    {
        SCOPED_TRACE(editor.what);
        if (!first)
        {
            // The picture the editor before took is not kept.
            asked->answers = {wxNO};
            ASSERT_NO_FATAL_FAILURE(CloseEditor());
        }
        first = false;
        Command(editor.tool);
        ASSERT_NE(CurrentPanel<wxWindow>(editor.tool), nullptr);
        if (editor.tool == ToolDrumEditor::kId)
            testsupport::Choose(CurrentPanel<ToolDEPanel>(editor.tool)->GetInstrumentChoice(), "snare");
        if (editor.tool == kUniformEditor)
            testsupport::Choose(CurrentPanel<ToolUEPanel>(editor.tool)->GetRegionChoice(), "ShirtFront");
        asked->files = {ImageFile("magenta", Magenta())};
        editor.load();
        const wxString before = editor.shown();
        ASSERT_TRUE(before.Contains("magenta") || before.Contains("255,0,255")) << before;
        const int undoSteps = editor.undoSteps();

        asked->asked.clear();
        asked->files = {editor.refused};
        editor.load();
        EXPECT_EQ(editor.shown(), before);
        EXPECT_EQ(editor.undoSteps(), undoSteps);
        ASSERT_EQ(asked->asked.size(), 1u);
        EXPECT_TRUE(asked->Last().Contains("\"" + editor.refused + "\"")) << asked->Last();
        EXPECT_TRUE(asked->Last().Contains(editor.reason)) << asked->Last();
    }
}
// A package whose materials the library would read through a null pointer
// and reserve 2^31 - 1 maps for: Import refuses it whole, naming the file,
// and lists and writes nothing of it. Its files put in the uniform folder by
// hand (as an earlier version left them) are left out when the uniform is
// chosen: the user is told which, and the rest of the uniform is worn. A
// profile that cannot be read at all is told too.
TEST_F(EquipmentEditorsWindow, AUniformWhoseMaterialsCannotBeReadIsRefusedAtImportAndWornWithoutThemWhenChosen)
{
    testsupport::ScopedSeam<UserPrompts, EditorPrompts> asked;
    auto* panel = Open<ToolUEPanel>(kUniformEditor);
    ASSERT_NE(panel, nullptr);
    const fs::path package = testsupport::SourceDir() / "fuzz/corpus/UniformPackage/finding-hostile-materials.uniform";
    const fs::path content(srd::misc::GetSrdDocumentsDir(true).utf8_string());
    ASSERT_TRUE(fs::exists(package));

    asked->files = {wxString::FromUTF8(package.string())};
    Click(panel->GetImportButton());
    ASSERT_EQ(asked->asked.size(), 1u);
    EXPECT_TRUE(asked->Last().Contains("'Uniforms/James/Evil/Head_material.xrf'")) << asked->Last();
    EXPECT_TRUE(asked->Last().Contains("nothing was imported")) << asked->Last();
    ASSERT_EQ(CurrentPanel<ToolUEPanel>(kUniformEditor), panel);
    EXPECT_EQ(panel->GetUniform()->GetName(), "Stridera");
    EXPECT_EQ(panel->GetUniformList()->FindString("Evil"), wxNOT_FOUND);
    EXPECT_FALSE(fs::exists(content / "Uniforms/James/Evil.uni"));
    EXPECT_FALSE(fs::exists(content / "Uniforms/James/Evil"));

    for (const auto& [name, bytes] : testsupport::ReadZip(wxString::FromUTF8(package.string())))
        testsupport::WriteBytes(content / name, bytes);
    CloseEditor();
    // Listed as the next start lists the profiles.
    GetGui()->GetModelGroup("James")->LoadUniformProfiles();
    panel = Open<ToolUEPanel>(kUniformEditor);
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->GetUniformList()->FindString("Evil"), wxNOT_FOUND);
    testsupport::Choose(panel->GetUniformList(), "Evil");
    ASSERT_EQ(asked->asked.size(), 2u);
    EXPECT_TRUE(asked->Last().Contains("Uniforms/James/Evil/Head_material.xrf\" cannot be read")) << asked->Last();
    ASSERT_EQ(CurrentPanel<ToolUEPanel>(kUniformEditor), panel);
    EXPECT_EQ(panel->GetUniform()->GetName(), "Evil");

    // Its profile broken after it was listed: the uniform cannot be worn at
    // all, the user is told why, and the uniform edited stays.
    testsupport::Choose(panel->GetUniformList(), "Stridera");
    ASSERT_EQ(panel->GetUniform()->GetName(), "Stridera");
    testsupport::WriteBytes(content / "Uniforms/James/Evil.uni", "Name = Evil\n");
    testsupport::Choose(panel->GetUniformList(), "Evil");
    ASSERT_EQ(asked->asked.size(), 3u);
    EXPECT_TRUE(asked->Last().Contains("Evil.uni\" cannot be worn: line 1 ")) << asked->Last();
    EXPECT_EQ(panel->GetUniform()->GetName(), "Stridera");
}
} // namespace editorswindow
