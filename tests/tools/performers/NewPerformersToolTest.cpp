// The new performers tool on the real main window: performer types from the
// equipment list, Add, and ensembles loaded from files.
#include "frame/MainFrameFixture.h"

#include "EnsembleFixture.h"
#include "equipment/EquipmentTexture.h"
#include "models/ModelGroup.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "support/LogCapture.h"
#include "support/TestFiles.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySpinCtrl.h"
#include "tools/performers/NewPerformers.h"
#include "tools/performers/ToolNPPanel.h"
#include "forms/BullPen.h"
#include "view/Camera.h"
#include "view/Gui.h"
#include "files/ProductionFiles.h"
#include "performers/PerformerMetadataList.h"
#include "frame/DrillFrame.h"

#include <wx/treectrl.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace
{
// Runs the tool through its real panel: types are chosen in the tree, buttons are pressed by
// sending their events, and file dialogs are answered from the fixture's prompts. Results are read
// from the performer list and from the forms in the bull pen.
class NewPerformersTool : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        // The shipped content is copied before the main window fixture is set up, so it is in
        // place when the window starts.
        ensembletest::CopyShippedContent();
        MainFrameFixture::SetUp();
        frame->UseOwnTimelineModel();
        ShowTopView();
        GetDrillSetList().AddNewSet(8, -1, false, true);
        ASSERT_TRUE(ToolSingleton::GetInstance()->SetTool(311));
        panel = dynamic_cast<ToolNPPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
        // The cast gives null if the tool's panel is of another type. A fatal failure in SetUp
        // keeps the test body from running, so the tests can use the panel without checking it.
        ASSERT_NE(panel, nullptr);
        // Choosing scrolls the tree to the item, which the toolkit can do
        // only once the tree is on the display, as it is before a user
        // chooses: let the display deliver.
        for (int i = 0; i < 5; ++i)
        {
            wxYield();
            wxMilliSleep(10);
        }
        list = PerformerListSingleton::GetInstance();
    }

    // The tree item of that text, searched depth first.
    wxTreeItemId Item(const wxString& text, wxTreeItemId from = wxTreeItemId())
    {
        // Without a valid start the search begins at the root, whose own text is not compared.
        // Each level of the recursion keeps its own cookie, since the cookie holds the place in
        // one parent's list of children.
        wxTreeCtrl& tree = *panel->GetTree();
        if (!from.IsOk())
            from = tree.GetRootItem();
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = tree.GetFirstChild(from, cookie); child.IsOk(); child = tree.GetNextChild(from, cookie))
        {
            // A child is compared before its descendants and the first match wins, so a heading is
            // found before an entry of the same text beneath it.
            if (tree.GetItemText(child) == text)
                return child;
            if (const wxTreeItemId found = Item(text, child); found.IsOk())
                return found;
        }
        // An invalid id means that the text was not found in this branch.
        return wxTreeItemId();
    }

    bool Choose(const wxString& text)
    {
        const wxTreeItemId item = Item(text);
        if (!item.IsOk())
            return false;
        panel->GetTree()->SelectItem(item);
        // Events set off by the selection are given time to arrive before the caller looks at the
        // panel.
        testsupport::PumpFor(20);
        return true;
    }

    void Press(wxWindow* button)
    {
        // The event goes straight to the handlers and is done when this returns. It does not look
        // at whether the button is enabled, which is why Add checks that first.
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->ProcessWindowEvent(event);
    }

    void Add(const wxString& type, int amount)
    {
        // A failed ASSERT leaves this helper but not the test that called it, so later checks
        // still run and may fail as well.
        ASSERT_TRUE(Choose(type)) << type;
        ASSERT_TRUE(panel->GetAddButton()->IsEnabled()) << type;
        panel->GetAmount()->SetValue(amount);
        Press(panel->GetAddButton());
    }

    std::vector<std::string> SelectedTags()
    {
        // Tags come in the order of the selection; no selection gives an empty list.
        std::vector<std::string> tags;
        if (const PerformerGroup* selection = list->GetSelectionGroup(false))
            for (int i = 0; i < selection->GetCount(); ++i)
                tags.push_back(selection->GetPerformerAt(i)->GetTag());
        return tags;
    }

    static size_t PenForms() { return GetGui()->GetBullPen()->GetForms().size(); }

    static wxString PenFormOf(const Performer& performer)
    {
        wxString name;
        performer.GetBullPenFormName(name);
        return name;
    }

    ToolNPPanel* panel = nullptr;
    PerformerListSingleton* list = nullptr;
};

TEST_F(NewPerformersTool, AddNumbersTheTypeOnAndSelectsThePerformersMade)
{
    EXPECT_FALSE(panel->GetAddButton()->IsEnabled());
    ASSERT_TRUE(Choose("Winds"));
    // "Winds" and "Brass" are headings, not types. Choosing one must keep Add disabled, and must
    // disable it again after a type had enabled it.
    EXPECT_FALSE(panel->GetAddButton()->IsEnabled());
    ASSERT_TRUE(Choose("trumpet"));
    EXPECT_TRUE(panel->GetAddButton()->IsEnabled());
    ASSERT_TRUE(Choose("Brass"));
    EXPECT_FALSE(panel->GetAddButton()->IsEnabled());

    Add("trumpet", 2);
    // Counted after the first adding, so that the check below sees just the form of the second.
    const size_t forms = PenForms();
    Add("trumpet", 3);
    // The first adding used T1 and T2, so numbering goes on at T3, and only the newly made
    // performers are selected.
    EXPECT_EQ(SelectedTags(), (std::vector<std::string>{"T3", "T4", "T5"}));
    EXPECT_EQ(PenForms(), forms + 1);
    const PerformerGroup& selection = *list->GetSelectionGroup(false);
    std::set<wxString> newForms;
    for (int i = 0; i < selection.GetCount(); ++i)
    {
        const Performer& performer = *selection.GetPerformerAt(i);
        EXPECT_EQ(performer.GetInstrument(), "trumpet");
        EXPECT_EQ(performer.GetModel(), "James");
        newForms.insert(PenFormOf(performer));
    }
    // Three performers with one distinct name between them share a single form, and the next check
    // makes sure that the name is not blank.
    EXPECT_EQ(newForms.size(), 1u);
    EXPECT_FALSE(newForms.begin()->empty());

    Add("Flag", 1);
    // Another type has its own letter and starts its numbers at 1.
    EXPECT_EQ(SelectedTags(), (std::vector<std::string>{"G1"}));
    EXPECT_EQ(list->GetSelectionGroup(false)->GetPerformerAt(0)->GetModel(), "Sally");
    // 2 + 3 trumpets and 1 flag.
    EXPECT_EQ(list->GetNumberOfPerformers(), 6);
    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), 1);
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kPerformerSelection);
}

TEST_F(NewPerformersTool, KindsByCodeGuardFromTwoThousandUp)
{
    // Two codes on each side of the border: 1999 is still James, 2000 is already Sally.
    for (const auto& [id, model] : {std::pair{1801, "James"}, {1999, "James"}, {2000, "Sally"}, {2005, "Sally"}})
        EXPECT_EQ(newperformers::ModelForEquipment(id), model) << id;
    // No entry of the shipped list sits on the boundary, where the equipment
    // lists of the two models (below and above 2000) would both miss it.
    ASSERT_FALSE(GetGui()->GetEquipmentTextureList().empty());
    for (const auto& entry : GetGui()->GetEquipmentTextureList())
        EXPECT_NE(entry->DrillEnum, 2000) << entry->name;
}

TEST_F(NewPerformersTool, AnEnsembleGivesOneBullPenFormPerInstrumentMusiciansFirst)
{
    const std::string path = testsupport::TempFolder("ensemble") + "/band.json";
    // The file mixes guard and musicians and is not in alphabetical order, so the order expected
    // below can only come from the loading.
    ASSERT_TRUE(ensembletest::WriteEnsemble(path, {{"guard", "Rifle", 2},
                                                   {"musician", "trumpet", 3},
                                                   {"musician", "snare", 2},
                                                   {"guard", "Flag", 2},
                                                   {"musician", "tuba", 1},
                                                   {"musician", "mellophone", 2}}));
    // The path is queued as the answer to the file dialog that the Load button opens.
    prompts->files.push_back(wxString::FromUTF8(path));
    const size_t forms = PenForms();
    testsupport::LogCapture log;
    Press(panel->GetLoadButton());
    EXPECT_EQ(log.Count(wxLOG_Error), 0) << log.Messages(wxLOG_Error);
    EXPECT_EQ(PenForms(), forms + 6);
    std::vector<wxString> order;
    std::set<wxString> formsSeen;
    for (const auto& performer : list->GetPerformers())
    {
        // An instrument is noted whenever it differs from the one before. If its performers were
        // not kept together it would appear twice in the order, and its form name could fail to
        // insert as already seen.
        if (order.empty() || order.back() != performer->GetInstrument())
        {
            order.push_back(performer->GetInstrument());
            EXPECT_TRUE(formsSeen.insert(PenFormOf(*performer)).second) << performer->GetInstrument();
        }
        EXPECT_EQ(performer->GetModel(), performer->GetInstrument() == "Rifle" || performer->GetInstrument() == "Flag"
                                              ? "Sally"
                                              : "James");
    }
    // Musicians come first and then guard, each part sorted by instrument name.
    EXPECT_EQ(order, (std::vector<wxString>{"mellophone", "snare", "trumpet", "tuba", "Flag", "Rifle"}));
    // Numbers follow the file: rifles 1 and 2, trumpets 3 to 5, snares 6 and 7, flags 8 and 9,
    // tuba 10, mellophones 11 and 12. The first mellophone is therefore Person 11, although it now
    // leads the list.
    EXPECT_EQ(list->GetPerformers().front()->GetDisplayName(), "Person 11");
}

// The camera settles after each form an ensemble adds, and nothing moves it
// to a form beforehand.
TEST_F(NewPerformersTool, AnEnsembleWaitsForTheCameraAfterEachFormWithoutMovingIt)
{
    const std::string path = testsupport::TempFolder("ensemble") + "/trio.json";
    ASSERT_TRUE(ensembletest::WriteEnsemble(path, {{"musician", "tuba", 2}, {"guard", "Flag", 3}, {"musician", "snare", 1}}));
    // The ensemble is loaded without the panel, so that the test can pass its own wait function to
    // AddEnsemble.
    const std::unique_ptr<PerformerMetadataList> ensemble = frame->GetFiles().LoadEnsembleFrom(wxString::FromUTF8(path));
    ASSERT_NE(ensemble, nullptr);
    const Camera& camera = *GetGui()->GetCamera();
    // The state is taken before anything is added, and each wait compares the live camera with it.
    const Camera::CameraState before = camera.GetState();
    std::vector<size_t> formsAtEachWait;
    newperformers::AddEnsemble(*ensemble, [&] {
        formsAtEachWait.push_back(PenForms());
        EXPECT_EQ(camera.GetOrthoX(), before._orthoLocation[0]);
        EXPECT_EQ(camera.GetOrthoY(), before._orthoLocation[1]);
        EXPECT_EQ(camera.GetFocus(), before._focus);
    });
    const size_t forms = PenForms();
    // Three instruments make three forms. The first wait sees the total less two, the last sees
    // the total, which shows one wait per form and each after its form was added.
    EXPECT_EQ(formsAtEachWait, (std::vector<size_t>{forms - 2, forms - 1, forms}));
}

// Each adding is one undo step: Undo takes the performers out of the bull
// pen and the production, Redo brings the same ones back, with their figures.
TEST_F(NewPerformersTool, UndoTakesBackEachAddingAndRedoBringsItBack)
{
    Add("trumpet", 2);
    const std::string path = testsupport::TempFolder("ensemble") + "/undo.json";
    ASSERT_TRUE(ensembletest::WriteEnsemble(path, {{"musician", "tuba", 3}, {"guard", "Flag", 2}}));
    prompts->files.push_back(wxString::FromUTF8(path));
    Press(panel->GetLoadButton());
    ASSERT_EQ(list->GetNumberOfPerformers(), 7);
    // One form for the trumpets and two for the ensemble's instruments.
    ASSERT_EQ(PenForms(), 3u);
    std::vector<std::string> names;
    for (const auto& performer : list->GetPerformers())
    {
        names.push_back(performer->GetName());
        // Each figure built, as a drawing in 3D builds them.
        performer->GetModelInstance();
    }
    // The two trumpets and three tubas use James; the two flags use the other model and do not
    // count here.
    ASSERT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfModelSets(), 5);
    // Undo and Redo go through the frame as menu commands, the way a user gives them.
    const auto command = [this](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        frame->ProcessWindowEvent(event);
    };

    testsupport::LogCapture log;
    command(wxID_UNDO);
    // One undo removes the whole ensemble, both of its instruments, and leaves the two trumpets.
    EXPECT_EQ(list->GetNumberOfPerformers(), 2) << "the ensemble is taken back";
    EXPECT_EQ(PenForms(), 1u);
    command(wxID_UNDO);
    EXPECT_EQ(list->GetNumberOfPerformers(), 0);
    EXPECT_EQ(PenForms(), 0u);
    EXPECT_EQ(list->GetSelectionCount(), 0);
    EXPECT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfModelSets(), 0) << "the figures go with them";

    command(wxID_REDO);
    command(wxID_REDO);
    ASSERT_EQ(list->GetNumberOfPerformers(), 7);
    EXPECT_EQ(PenForms(), 3u);
    std::set<wxString> forms;
    std::set<int> figures;
    for (size_t i = 0; i < names.size(); ++i)
    {
        // Names are compared by index, so Redo has to restore the order of the list as well as its
        // people.
        Performer& performer = *list->GetPerformers()[i];
        EXPECT_EQ(performer.GetName(), names[i]);
        EXPECT_FALSE(PenFormOf(performer).empty()) << names[i];
        forms.insert(PenFormOf(performer));
        if (performer.GetModel() == "James")
            figures.insert(performer.GetModelInstance());
    }
    EXPECT_EQ(forms.size(), 3u);
    // The set drops repeated numbers, so five entries mean that no two musicians share a figure.
    EXPECT_EQ(figures.size(), 5u) << "each musician has a figure of its own";
    EXPECT_EQ(GetGui()->GetModelGroup("James")->GetNumberOfModelSets(), 5);
    // The trumpets hold places 0 and 1, so place 2 is the first of the ensemble, a tuba and the
    // first person in its file.
    EXPECT_EQ(list->GetPerformers()[2]->GetDisplayName(), "Person 1");
    EXPECT_EQ(log.Count(wxLOG_Error), 0) << log.Messages(wxLOG_Error);
}

TEST_F(NewPerformersTool, ACancelAddsNothingAndShowsNothingAndABrokenFileIsShown)
{
    {
        testsupport::LogCapture cancelled;
        // No file is queued in the prompts, which stands for a dialog closed without a choice.
        Press(panel->GetLoadButton());
        EXPECT_EQ(list->GetNumberOfPerformers(), 0);
        // A closed dialog is logged as a load that gave no ensemble, and
        // nobody is told anything.
        EXPECT_TRUE(cancelled.Contains("ToolNPPanel::OnButtonEnsembleLoad: Unable to load ensemble file.",
                                       wxLOG_Error));
        EXPECT_TRUE(prompts->told.empty());
    }
    // A new capture, so that the message logged by the cancel above cannot satisfy the check for
    // the broken file.
    testsupport::LogCapture log;

    const std::string path = testsupport::TempFolder("ensemble") + "/broken.json";
    // The stream is a temporary and closes at the end of this statement, so the cut-off text is on
    // disk before the file is loaded.
    std::ofstream(path) << "{\"performers\": [";
    prompts->files.push_back(wxString::FromUTF8(path));
    Press(panel->GetLoadButton());
    EXPECT_EQ(list->GetNumberOfPerformers(), 0);
    EXPECT_TRUE(log.Contains("Unable to load ensemble file.", wxLOG_Error));
    // Unlike a cancel, a file that cannot be read is told to the user, and just once.
    EXPECT_EQ(prompts->told.size(), 1u);
}
} // namespace
