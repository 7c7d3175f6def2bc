// The uniform editor in the real main window: opened from the Design menu on
// a James figure in the default uniform, two regions recoloured through the
// colour picker and saved as a new uniform, the editor closed, the uniform
// given to eight performers through the performer editor, the drill saved
// and opened again: the figures wear it. The editor with the recoloured
// shirt front is kept as a build artefact (artefacts/UniformEditor.png).
#include "MainFrameFixture.h"

#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "equipment/Uniform.h"
#include "frame/commands/CommandIds.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/PixelCount.h"
#include "support/ShippedContent.h"
#include "support/DiskCalls.h"
#include "support/LogCapture.h"
#include "support/ScreenPixels.h"
#include "support/TestFiles.h"
#include "tools/equipment/ToolUEPanel.h"
#include "tools/equipment/ToolUniformEditor.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/performers/ToolPEPanel.h"
#include "view/Gui.h"

#include <cal3d/coremodel.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>

#include <wx/choice.h>
#include <wx/clrpicker.h>
#include <wx/filename.h>
#include <wx/listbox.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

constexpr int kUniformEditor = 850;
constexpr int kCameraTool = 806;
constexpr int kPerformerEditor = 825;
const wxColour kGreen(20, 170, 60);
const wxColour kGold(230, 190, 20);

bool Greenish(int r, int g, int b)
{
    return g > 90 && g > r + 50 && g > b + 40;
}

bool Goldish(int r, int g, int b)
{
    return r > 110 && g > 80 && r > b + 70 && g > b + 50;
}

class UniformEditorWindow : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        testsupport::CopyShippedContent();
        MainFrameFixture::SetUp();
        GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(40);
    }

    void Command(int id)
    {
        RunMenuCommand(id);
        testsupport::PumpFor(50);
    }

    void ChooseRegion(ToolUEPanel& panel, const wxString& name) { Choose(panel.GetRegionChoice(), wxEVT_CHOICE, name); }

    static void Choose(wxControlWithItems* control, wxEventType type, const wxString& name)
    {
        const int index = control->FindString(name, true);
        ASSERT_NE(index, wxNOT_FOUND) << name;
        control->SetSelection(index);
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        event.SetInt(index);
        control->GetEventHandler()->ProcessEvent(event);
    }

    void PickColour(ToolUEPanel& panel, const wxColour& colour)
    {
        wxColourPickerCtrl* picker = panel.GetColourPicker();
        picker->SetColour(colour);
        wxColourPickerEvent event(picker, picker->GetId(), colour);
        picker->GetEventHandler()->ProcessEvent(event);
    }
};

TEST_F(UniformEditorWindow, RecolouredUniformSavedAndWornByEightPerformersAfterReopening)
{
    testsupport::LogCapture log;
    frame->AddSet();
    GL_Window* view = ShowTopView();
    const bool propTextures = GlobalSettings::GetInstance()->GetPropTexturesEnabled();

    Command(kUniformEditor);
    ToolSingleton* tools = ToolSingleton::GetInstance();
    ASSERT_EQ(tools->GetToolId(), kUniformEditor);
    auto* tool = dynamic_cast<ToolUniformEditor*>(tools->GetTool());
    ASSERT_TRUE(tool);
    ToolUEPanel& panel = *tool->GetUEPanel();
    EXPECT_EQ(panel.GetUniform()->GetName(), "Stridera");
    EXPECT_EQ(panel.GetRegionChoice()->GetStringSelection(), "ShirtFront");
    EXPECT_EQ(panel.GetEquipChoice()->GetStringSelection(), "trumpet");
    EXPECT_EQ(view->GetCamera().GetMode(), Camera::kModePerspectiveFast);
    EXPECT_FALSE(view->GetCamera().IsMouseEnabled());
    // The default uniform is read-only: Save is off, the uniform list on.
    EXPECT_FALSE(panel.GetSaveButton()->IsEnabled());
    EXPECT_TRUE(panel.GetUniformList()->IsEnabled());

    // The shirt front in green, through the colour picker.
    PickColour(panel, kGreen);
    ModelPart* shirt = GetGui()->GetModelGroup("James")->GetPart("ShirtFront");
    EXPECT_FALSE(shirt->notHighlighted);
    EXPECT_TRUE(panel.GetColourOverlay()->GetValue());
    view->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [](const wxImage& image) { return testsupport::CountPixels(image, Greenish) > 1500; });
    EXPECT_GT(testsupport::CountPixels(shot, Greenish), 1500);
    const wxImage window = testsupport::CaptureWindow(frame);
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(window.IsOk() && window.SaveFile("artefacts/UniformEditor.png", wxBITMAP_TYPE_PNG));

    // The trousers in gold, then the uniform saved under a new name.
    ChooseRegion(panel, "LegLeft");
    PickColour(panel, kGold);
    ChooseRegion(panel, "LegRight");
    PickColour(panel, kGold);
    panel.GetUniform()->SetName("Parade");
    panel.GetUniform()->SetCreator("Band Dept");
    ASSERT_TRUE(panel.SaveUniformAs("Parade"));
    const fs::path kind(srd::misc::GetSrdUniformsDir(true).utf8_string() + "James");
    ASSERT_TRUE(fs::exists(kind / "Parade.uni"));
    EXPECT_NE(testsupport::ReadBytes(kind / "Parade" / "ShirtFront_material.xrf").find("<DIFFUSE>20 170 60 255"),
              std::string::npos);
    wxImage preview(wxString::FromUTF8((kind / "Parade" / "Preview.jpg").string()));
    ASSERT_TRUE(preview.IsOk());
    EXPECT_EQ(preview.GetWidth(), preview.GetHeight() * 4 / 9);
    EXPECT_GT(testsupport::CountPixels(preview, Greenish), 200) << "the preview shows the figure as saved";

    // Closing the editor: no question, the camera and the option back.
    Command(kCameraTool);
    EXPECT_EQ(tools->GetToolId(), kCameraTool);
    EXPECT_TRUE(prompts->asked.empty());
    EXPECT_EQ(GlobalSettings::GetInstance()->GetPropTexturesEnabled(), propTextures);
    EXPECT_TRUE(view->GetCamera().IsMouseEnabled());
    EXPECT_TRUE(shirt->notHighlighted) << "the tints went into the saved files";

    // Eight performers, all selected, given the new uniform through the
    // performer editor; the drill saved and opened again.
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (int i = 0; i < 8; ++i)
    {
        auto performer = list->AddNewPerformer(-1.4f + 0.4f * static_cast<float>(i), 0.0f, "James");
        performer->SetPositionFromVector(VECTOR3(-1.4f + 0.4f * static_cast<float>(i), 0.0f, 0.0f), 1, 0);
    }
    Command(wxID_SELECTALL);
    ASSERT_EQ(list->GetSelectionCount(), 8);
    Command(kPerformerEditor);
    ASSERT_EQ(tools->GetToolId(), kPerformerEditor);
    auto* editor = dynamic_cast<ToolPEPanel*>(tools->GetTool()->GetPanel());
    ASSERT_NE(editor, nullptr);
    Choose(editor->GetBaseUniformChoice(), wxEVT_CHOICE, "Parade");
    for (const auto& performer : PerformerListSingleton::GetPerformers())
        ASSERT_EQ(performer->GetBaseUniform(), "Parade");
    EXPECT_TRUE(prompts->asked.empty());
    const wxString drill = wxString::FromUTF8(testsupport::TempFolder("UniformDrill")) + "/parade.drl";
    ASSERT_TRUE(frame->SaveDrl(drill));
    ASSERT_TRUE(frame->LoadDrl(drill));
    ASSERT_EQ(PerformerListSingleton::GetPerformers().size(), 8u);
    for (const auto& performer : PerformerListSingleton::GetPerformers())
        EXPECT_EQ(performer->GetBaseUniform(), "Parade");

    PanelMain* main = frame->GetPanelMain();
    main->SetDisplayMode(701);
    view->GetCamera().SetLocationAndFocus(VECTOR3(0.0f, -3.2f, 1.0f), VECTOR3(0.0f, 0.0f, 0.4f));
    GetDrillSetList().SetCurrentSetAndCount(1, 0);
    view->Refresh();
    const wxImage field = testsupport::CaptureWindowWhen(view, [](const wxImage& image) {
        return testsupport::CountPixels(image, Greenish) > 1000 && testsupport::CountPixels(image, Goldish) > 500;
    });
    EXPECT_TRUE(field.SaveFile("artefacts/UniformWornOnField.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(testsupport::CountPixels(field, Greenish), 1000);
    EXPECT_GT(testsupport::CountPixels(field, Goldish), 500);
    ModelGroup* james = GetGui()->GetModelGroup("James");
    const int paradeId = james->GetUniformIdByName("Parade");
    ASSERT_NE(paradeId, -1);
    for (const auto& performer : PerformerListSingleton::GetPerformers())
    {
        const ModelSet* figure = james->GetModelSet(performer->GetModelInstance());
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->uniformId, paradeId);
    }
    // Nothing of the editor or the new uniform went wrong. (Reopening the
    // drill logs one request for a uniform without a name, which is the
    // drill reader's and is left alone here.)
    const std::string errors = log.Messages(wxLOG_Error);
    EXPECT_EQ(errors.find("ToolUEPanel"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Parade"), std::string::npos) << errors;
}

// A uniform saved as a new one onto a full disk leaves nothing of itself
// (no half-made folder, no empty preview) and says which file failed and
// why; saved again over its own folder, each file, the preview too, is
// replaced whole.
// Closing the window while the editor has unsaved changes: the window shows
// the top view first, the editor asks once, and Cancel keeps it open.
TEST_F(UniformEditorWindow, AnEditorThatStaysOpenLeavesTheWindowInTheTopViewAskedOnce)
{
    ShowTopView();
    Command(kUniformEditor);
    auto* tool = dynamic_cast<ToolUniformEditor*>(ToolSingleton::GetInstance()->GetTool());
    ASSERT_TRUE(tool);
    PickColour(*tool->GetUEPanel(), kGreen);
    frame->SetViewMode(cmd::kPerspectiveView, false);
    ASSERT_EQ(frame->GetPanelMain()->GetDisplayMode(), cmd::kPerspectiveView);
    prompts->asked.clear();
    EXPECT_FALSE(frame->Close(false));
    EXPECT_EQ(prompts->asked.size(), 1u);
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), kUniformEditor);
    EXPECT_EQ(frame->GetPanelMain()->GetDisplayMode(), cmd::kTopView);
    EXPECT_TRUE(frame->IsShown());
}

TEST_F(UniformEditorWindow, ANewUniformAppearsWholeOrNotAtAll)
{
    ShowTopView();
    Command(kUniformEditor);
    auto* tool = dynamic_cast<ToolUniformEditor*>(ToolSingleton::GetInstance()->GetTool());
    ASSERT_TRUE(tool);
    ToolUEPanel& panel = *tool->GetUEPanel();
    PickColour(panel, kGreen);
    panel.GetUniform()->SetName("Parade");
    const fs::path kind(srd::misc::GetSrdUniformsDir(true).utf8_string() + "James");
    const auto partsOfParade = [&kind] {
        std::vector<std::string> parts;
        for (const auto& entry : fs::directory_iterator(kind))
            if (entry.path().filename().string().find("Parade") != std::string::npos)
                parts.push_back(entry.path().filename().string());
        std::sort(parts.begin(), parts.end());
        return parts;
    };

    // Full from the start, and full part of the way.
    for (std::size_t room : {std::size_t(0), std::size_t(20000)})
    {
        SCOPED_TRACE(room);
        prompts->asked.clear();
        {
            const testsupport::FullFolder full(kind, room);
            EXPECT_FALSE(panel.SaveUniformAs("Parade"));
        }
        ASSERT_EQ(prompts->asked.size(), 1u);
        EXPECT_TRUE(prompts->asked[0].StartsWith("The uniform could not be saved to\n" +
                                                 wxString::FromUTF8((kind / "Parade.uni").string())))
            << prompts->asked[0];
        EXPECT_TRUE(prompts->asked[0].EndsWith("There is no space left on the disk.")) << prompts->asked[0];
        EXPECT_TRUE(partsOfParade().empty()) << partsOfParade().front();
    }

    ASSERT_TRUE(panel.SaveUniformAs("Parade"));
    EXPECT_EQ(partsOfParade(), (std::vector<std::string>{"Parade", "Parade.uni"}));
    PickColour(panel, kGold);
    {
        const testsupport::DiskCallLog log;
        ASSERT_TRUE(panel.Save());
        EXPECT_TRUE(log.ReplacedSafely(kind / "Parade" / "Preview.jpg"));
        EXPECT_TRUE(log.ReplacedSafely(kind / "Parade.uni"));
    }
}

// A uniform put on the preview resets the figure's materials: cymbals in the
// preview's hands are taken off and put on again, so that both plates show
// their own material and not the uniform's.
TEST_F(UniformEditorWindow, ApplyingAUniformPutsTheCymbalsOnAgain)
{
    frame->AddSet();
    ShowTopView();
    Command(kUniformEditor);
    auto* tool = dynamic_cast<ToolUniformEditor*>(ToolSingleton::GetInstance()->GetTool());
    ASSERT_TRUE(tool);
    ToolUEPanel& panel = *tool->GetUEPanel();
    Choose(panel.GetEquipChoice(), wxEVT_CHOICE, "cymbal");
    panel.GetUniform()->SetName("Parade");
    ASSERT_TRUE(panel.SaveUniformAs("Parade"));

    // The shipped uniform chosen again from the list.
    Choose(panel.GetUniformList(), wxEVT_LISTBOX, "Stridera");
    ASSERT_EQ(panel.GetUniform()->GetName(), "Stridera");
    EXPECT_EQ(panel.GetEquipChoice()->GetStringSelection(), "cymbal");
    ModelGroup* james = GetGui()->GetModelGroup("James");
    const ModelSet* preview = james->GetModelSet(panel.GetModelInstance());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->uniformId, panel.GetUniform()->GetId());
    const ModelPart* cymbal = james->GetPart("cymbal");
    ASSERT_TRUE(cymbal);
    const CallyModel& upper = *preview->GetUpperModel();
    for (const char* mesh : {"cymbal_mesh.xmf", "cymbalLeft18_mesh.xmf"})
    {
        CalMesh* attached = upper.GetCalModel()->getMesh(upper.GetCoreModel()->getCoreMeshId(mesh));
        ASSERT_TRUE(attached) << mesh;
        EXPECT_EQ(attached->getSubmesh(0)->getCoreMaterialId(), cymbal->materialId) << mesh;
    }
}
} // namespace
