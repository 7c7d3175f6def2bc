// The uniform editor's accessory, region, texture and colour controls in the
// real main window: slot choices with their default images, undo from the
// Edit menu and the region falling back to the shirt front; the region list;
// the overlay box, the picker, copy and paste; the texture choice; the Equip
// choice of each kind; and a head accessory chosen, saved and worn by a
// figure; and the preview while the kind has no uniform to edit. The editor
// with the shako's plume and a tinted shirt front is kept as a build
// artefact (artefacts/UniformAccessories.png), as is the preview without a
// uniform (artefacts/UniformEditorWithoutUniform.png).
#include "support/ControlInput.h"
#include "tools/equipment/EditorFrameFixture.h"

#include "equipment/Uniform.h"
#include "models/CallyModel.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "models/ModelSet.h"
#include "support/LogCapture.h"
#include "tools/equipment/ToolUEPanel.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"

#include <cal3d/corematerial.h>
#include <cal3d/coremesh.h>
#include <cal3d/mesh.h>
#include <cal3d/model.h>
#include <cal3d/submesh.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/clrpicker.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;
using editortest::EditorFrameFixture;

constexpr int kUniformEditor = 850;
const wxColour kGreen(20, 170, 60);
const wxColour kGold(230, 190, 20);

std::vector<wxString> Items(const wxChoice* choice)
{
    std::vector<wxString> items;
    for (unsigned i = 0; i < choice->GetCount(); ++i)
        items.push_back(choice->GetString(i));
    return items;
}

std::set<std::string> MeshesOn(CallyModel& model)
{
    std::set<std::string> names;
    for (CalMesh* mesh : model.GetCalModel()->getVectorMesh())
        names.insert(mesh->getCoreMesh()->getName());
    return names;
}

class UniformEditorControls : public EditorFrameFixture
{
protected:
    // The editor opened from the Design menu over a drill of one set; the
    // saves capture its preview from the field view.
    void Open()
    {
        frame->AddSet();
        view = ShowTopView();
        Command(kUniformEditor);
        panel = CurrentPanel<ToolUEPanel>(kUniformEditor);
        ASSERT_TRUE(panel);
        james = panel->GetModelGroup();
        ASSERT_TRUE(james);
    }

    static void Choose(wxChoice* choice, const wxString& text)
    {
        testsupport::Choose(choice, text);
        testsupport::PumpFor(20);
    }
    void ChooseAccessory(const wxString& slot, const wxString& name) { Choose(panel->GetAccessoryChoice(slot), name); }
    void ChooseRegion(const wxString& name) { Choose(panel->GetRegionChoice(), name); }
    void PickColour(const wxColour& colour)
    {
        wxColourPickerCtrl* picker = panel->GetColourPicker();
        picker->SetColour(colour);
        wxColourPickerEvent event(picker, picker->GetId(), colour);
        picker->GetEventHandler()->ProcessEvent(event);
    }
    void TickOverlay(bool on)
    {
        mySkinCheckBox* box = panel->GetColourOverlay();
        box->SetValue(on);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetCheckBox()->GetId());
        event.SetEventObject(box->GetCheckBox());
        event.SetInt(on);
        box->GetCheckBox()->GetEventHandler()->ProcessEvent(event);
    }
    // The colour image of the region's material in the uniform edited.
    std::string MapOf(const ModelPart& region) const
    {
        const Uniform* uniform = panel->GetUniform();
        CalCoreMaterial* material =
            panel->GetCoreMaterial(region.bodyPartId, uniform->GetMaterialIndex(region.bodyPartId));
        return material && material->getMapCount() > 0 ? material->getMapFilename(0) : std::string();
    }
    ModelPart* Part(const char* name) const { return james->GetPart(name); }
    wxString HeadShown() const { return panel->GetAccessoryChoice("Head")->GetStringSelection(); }

    GL_Window* view = nullptr;
    ToolUEPanel* panel = nullptr;
    ModelGroup* james = nullptr;
};

TEST_F(UniformEditorControls, SlotChoicesPutAccessoriesOnWithTheirImagesAndUndoFromTheEditMenu)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    testsupport::LogCapture log;
    wxChoice* head = panel->GetAccessoryChoice("Head");
    EXPECT_EQ(Items(head), (std::vector<wxString>{"None", "Shako", "Busby", "Helmet", "Aussie01", "Aussie02"}));
    EXPECT_EQ(HeadShown(), "Shako") << "the default uniform wears the shako";
    EXPECT_EQ(Items(panel->GetAccessoryChoice("Feet")), std::vector<wxString>{"None"});

    // An accessory the uniform has no material for gets its default images
    // and becomes the region edited.
    ModelPart* busby = Part("Busby");
    ASSERT_FALSE(panel->GetUniform()->HasMaterial(busby->bodyPartId));
    ChooseAccessory("Head", "Busby");
    EXPECT_EQ(panel->GetAccessories(), std::vector<ModelPart*>{busby});
    EXPECT_EQ(MapOf(*busby), busby->defaultTexture.utf8_string());
    EXPECT_EQ(panel->GetRegionChoice()->GetStringSelection(), "Busby");
    EXPECT_EQ(panel->GetRegionChoice()->FindString("Shako", true), wxNOT_FOUND);

    // One with a material keeps it.
    ModelPart* shako = Part("Shako");
    const int shakoMaterial = panel->GetUniform()->GetMaterialIndex(shako->bodyPartId);
    ASSERT_NE(shakoMaterial, -1);
    ChooseAccessory("Head", "Shako");
    EXPECT_EQ(panel->GetUniform()->GetMaterialIndex(shako->bodyPartId), shakoMaterial);
    EXPECT_EQ(MapOf(*shako), "Shako.png");

    // Taking off the accessory edited: the shirt front is edited.
    ASSERT_EQ(panel->GetCurrentPart(), shako);
    ChooseAccessory("Head", "None");
    EXPECT_TRUE(panel->GetAccessories().empty());
    EXPECT_EQ(panel->GetCurrentPart(), Part("ShirtFront"));
    EXPECT_EQ(panel->GetRegionChoice()->GetStringSelection(), "ShirtFront");

    // Edit > Undo and Redo run the editor's own stack.
    struct Step
    {
        int command;
        const char* shown;
    };
    for (const Step& step : {Step{wxID_UNDO, "Shako"}, Step{wxID_UNDO, "Busby"}, Step{wxID_UNDO, "Shako"},
                             Step{wxID_REDO, "Busby"}, Step{wxID_REDO, "Shako"}, Step{wxID_REDO, "None"}})
    {
        Command(step.command);
        EXPECT_EQ(HeadShown(), step.shown);
        EXPECT_EQ(panel->GetAccessories().size(), std::string(step.shown) == "None" ? 0u : 1u);
    }
    EXPECT_EQ(log.Messages(wxLOG_Error), "");
}

TEST_F(UniformEditorControls, AProfileListingAnUnknownMeshShowsNone)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    const fs::path kind(srd::misc::GetSrdUniformsDir(true).utf8_string() + "James");
    std::string profile = testsupport::ReadBytes(kind / "Stridera.uni");
    for (const auto& [from, to] : {std::pair<std::string, std::string>{"Accessory = shako_mesh.xmf",
                                                                       "Accessory = plume_mesh.xmf"},
                                   {"Name = Stridera", "Name = Odd"}})
    {
        const std::size_t at = profile.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        profile.replace(at, from.size(), to);
    }
    testsupport::WriteBytes(kind / "Odd.uni", profile);
    ASSERT_TRUE(panel->LoadUniformFile(wxString::FromUTF8((kind / "Odd.uni").string())));
    panel->UpdateToolDisplay();
    EXPECT_TRUE(panel->GetAccessories().empty());
    for (const char* slot : {"Head", "Arms", "Body", "Neck", "Shoulders", "Legs", "Feet"})
        EXPECT_EQ(panel->GetAccessoryChoice(slot)->GetStringSelection(), "None") << slot;
}

TEST_F(UniformEditorControls, TheRegionListOverlayAndCopiedColourWithUndo)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    // The collar, then the shako again: the list keeps the kind's order.
    ChooseAccessory("Head", "None");
    ChooseAccessory("Neck", "Collar");
    ChooseAccessory("Head", "Shako");
    std::vector<wxString> expected;
    for (const auto& part : james->GetParts())
        if (part->accessory == "No" || part->name == "Collar" || part->name == "Shako")
            expected.push_back(part->name);
    EXPECT_EQ(Items(panel->GetRegionChoice()), expected);
    EXPECT_LT(std::find(expected.begin(), expected.end(), "Shako"),
              std::find(expected.begin(), expected.end(), "Collar"));

    // The overlay box switches the tint without changing its colour.
    ChooseRegion("ShirtFront");
    ModelPart* shirt = Part("ShirtFront");
    ASSERT_TRUE(shirt->notHighlighted);
    TickOverlay(true);
    EXPECT_FALSE(shirt->notHighlighted);
    EXPECT_EQ(shirt->highlightColour, wxColour(255, 255, 255));
    TickOverlay(false);
    EXPECT_TRUE(shirt->notHighlighted);

    // A picked colour turns the tint on; copied, it is pasted on the left leg.
    PickColour(kGreen);
    EXPECT_FALSE(shirt->notHighlighted);
    Click(panel->GetCopyColourButton());
    ChooseRegion("LegLeft");
    ModelPart* leg = Part("LegLeft");
    ASSERT_TRUE(leg->notHighlighted);
    Click(panel->GetPasteColourButton());
    EXPECT_EQ(leg->highlightColour, kGreen);
    EXPECT_FALSE(leg->notHighlighted);
    EXPECT_EQ(panel->GetColourPicker()->GetColour(), kGreen);
    EXPECT_TRUE(panel->GetColourOverlay()->GetValue());

    ChooseRegion("ShirtFront");
    Command(wxID_UNDO);
    EXPECT_EQ(leg->highlightColour, wxColour(255, 255, 255));
    EXPECT_TRUE(leg->notHighlighted);
    EXPECT_EQ(panel->GetCurrentPart(), leg);
    EXPECT_EQ(panel->GetRegionChoice()->GetStringSelection(), "LegLeft");
    EXPECT_FALSE(panel->GetColourOverlay()->GetValue());
    EXPECT_EQ(shirt->highlightColour, kGreen) << "the copied region keeps its tint";
}

TEST_F(UniformEditorControls, TheTextureChoiceOffersUniformsWithTheRegionsMaterial)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    panel->GetUniform()->SetName("Home");
    ASSERT_TRUE(panel->SaveUniformAs("Home"));
    ChooseAccessory("Neck", "Collar");
    EXPECT_TRUE(Items(panel->GetTextureChoice()).empty()) << "no saved uniform has a collar yet";
    ASSERT_TRUE(panel->Save());
    panel->UpdateToolDisplay();
    EXPECT_EQ(panel->GetRegionChoice()->GetStringSelection(), "Collar");
    EXPECT_EQ(Items(panel->GetTextureChoice()), std::vector<wxString>{"Home"});

    // The shirt front in another image, then the default uniform's again.
    ChooseRegion("ShirtFront");
    const std::vector<wxString> offered = Items(panel->GetTextureChoice());
    EXPECT_EQ(std::set<wxString>(offered.begin(), offered.end()), (std::set<wxString>{"Home", "Stridera"}));
    prompts->files = {ImageFile("red", *wxRED)};
    wxCommandEvent press;
    panel->OnButtonLoadTexture(press);
    ModelPart* shirt = Part("ShirtFront");
    ASSERT_EQ(MapOf(*shirt), "red.png");
    Choose(panel->GetTextureChoice(), "Stridera");
    EXPECT_EQ(MapOf(*shirt), "ShirtFront.png");
    Command(wxID_UNDO);
    EXPECT_EQ(MapOf(*shirt), "red.png");
}

TEST_F(UniformEditorControls, EquipShowsTheKindsInstrumentAfterAKindChange)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* kind : {"Sally", "James"})
    {
        panel->ReleasePreviewModel();
        panel->SetModel(kind);
        panel->PopulateAccessoryChoices();
        panel->UpdateToolDisplay();
        const bool sally = std::string(kind) == "Sally";
        EXPECT_EQ(panel->GetEquipChoice()->GetStringSelection(), sally ? "Saber" : "trumpet") << kind;
        EXPECT_EQ(HeadShown(), sally ? "None" : "Shako") << kind;
        for (const char* slot : {"Arms", "Body", "Neck", "Shoulders", "Legs", "Feet"})
            EXPECT_EQ(panel->GetAccessoryChoice(slot)->GetStringSelection(), "None") << kind << " " << slot;
        // The region edited is the new kind's: the accessory its uniform put
        // on last, else the shirt front.
        EXPECT_EQ(panel->GetCurrentPart(), panel->GetModelGroup()->GetPart(sally ? "ShirtFront" : "Shako")) << kind;
    }
}

// The shipped uniform is read-only: of its General section only what browses
// and copies stays usable, its labels grey with the rest.
TEST_F(UniformEditorControls, AReadOnlyUniformGreysItsSectionButWhatBrowses)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(panel->GetUniform());
    ASSERT_FALSE(panel->GetUniform()->IsEditable());
    for (wxWindow* browse : std::initializer_list<wxWindow*>{panel->GetUniformList(), panel->GetImportButton(),
                                                              panel->GetSaveAsButton(), panel->GetModelChoice()})
        EXPECT_TRUE(browse->IsEnabled()) << browse->GetLabel();
    for (wxWindow* kept : std::initializer_list<wxWindow*>{panel->GetSaveButton(), panel->GetExportButton(),
                                                            panel->GetNameText(), panel->GetCreatorText()})
        EXPECT_FALSE(kept->IsEnabled()) << kept->GetLabel();
    for (const wxString& label : {_("Performer Model:"), _("Uniforms:"), _("Uniform Name:"), _("Uniform Creator:")})
    {
        wxWindow* shown = wxWindow::FindWindowByLabel(label, panel);
        ASSERT_NE(nullptr, shown) << label;
        EXPECT_FALSE(shown->IsEnabled()) << label;
    }
    // The region controls stay as they were.
    EXPECT_TRUE(panel->GetRegionChoice()->IsEnabled());
}

TEST_F(UniformEditorControls, AHeadAccessoryChosenAndSavedIsWornByAFigure)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    constexpr auto gold = [](int r, int g, int b) { return r > 180 && g > 140 && b < 90; };

    // The shako with its plume put on again and the shirt front tinted gold,
    // for the picture of the editor.
    ChooseAccessory("Head", "Busby");
    ChooseAccessory("Head", "Shako");
    ChooseRegion("ShirtFront");
    PickColour(kGold);
    panel->CollapseSection0(false);
    view->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [&](const wxImage& image) { return testsupport::CountPixels(image, gold) > 1500; });
    EXPECT_GT(testsupport::CountPixels(shot, gold), 1500);
    EXPECT_TRUE(SaveShot(testsupport::CaptureWindow(frame), "UniformAccessories.png"));

    // The busby chosen and the uniform saved under a new name.
    ChooseAccessory("Head", "Busby");
    panel->GetUniform()->SetName("Bearskin");
    ASSERT_TRUE(panel->SaveUniformAs("Bearskin"));
    const fs::path kind(srd::misc::GetSrdUniformsDir(true).utf8_string() + "James");
    const std::string profile = testsupport::ReadBytes(kind / "Bearskin.uni");
    EXPECT_NE(profile.find("Accessory = busby_mesh.xmf\n"), std::string::npos) << profile;
    EXPECT_EQ(profile.find("shako"), std::string::npos) << profile;
    EXPECT_TRUE(fs::exists(kind / "Bearskin" / "Busby_material.xrf"));

    // A figure given the saved uniform wears the busby in its material.
    const Uniform* saved = james->GetUniformByName("Bearskin");
    ASSERT_TRUE(saved);
    const int figure = james->NewModelSetInstance();
    james->ApplyUniformById(figure, saved->GetId());
    CallyModel& upper = *james->GetModelSet(figure)->GetUpperModel();
    const std::set<std::string> worn = MeshesOn(upper);
    EXPECT_TRUE(worn.count("busby_mesh.xmf"));
    EXPECT_FALSE(worn.count("shako_mesh.xmf"));
    const ModelPart* busby = Part("Busby");
    CalMesh* mesh = upper.GetCalModel()->getMesh(busby->coreMeshId);
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->getSubmesh(0)->getCoreMaterialId(), saved->GetMaterialIndex(busby->bodyPartId));
    EXPECT_NE(saved->GetMaterialIndex(busby->bodyPartId), -1);
    james->DeleteModelSetInstance(figure);
}

// With no profile of the kind left there is no uniform to edit: the preview
// still shows the room, the logo plates and the figure in the kind's own
// materials.
TEST_F(UniformEditorControls, WithoutAUniformThePreviewStillShowsTheRoomAndTheFigure)
{
    const fs::path kind(srd::misc::GetSrdUniformsDir(true).utf8_string() + "James");
    fs::remove(kind / "Stridera.uni");
    testsupport::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(panel->GetUniform(), nullptr);
    // The room's walls: light blue at the top, fading to white.
    constexpr auto wall = [](int r, int g, int b) { return b > 240 && r > 110 && r < 235 && std::abs(r - g) < 12; };
    const wxSize size = view->GetClientSize();
    const int bar = size.x * size.y / 10;
    view->Refresh();
    const wxImage shot = testsupport::CaptureWindowWhen(
        view, [&](const wxImage& image) { return testsupport::CountPixels(image, wall) > bar; });
    EXPECT_TRUE(SaveShot(shot, "UniformEditorWithoutUniform.png"));
    EXPECT_GT(testsupport::CountPixels(shot, wall), bar);
    constexpr auto figure = [](int r, int g, int b) {
        return r > 50 && r < 190 && std::abs(r - g) < 10 && std::abs(g - b) < 10;
    };
    EXPECT_GT(testsupport::CountPixels(shot, figure), bar / 10) << "the grey figure";
    EXPECT_FALSE(log.Contains("SetCurrentModel", wxLOG_Error)) << log.Messages(wxLOG_Error);
}
} // namespace
