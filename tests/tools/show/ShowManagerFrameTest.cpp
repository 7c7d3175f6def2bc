// The show manager on the program's window, as a user works with it: a show
// of three productions is made and saved from the panel, the user switches
// between them, adds a fourth from a drill file, renames it and deletes the
// second; opened again, the show file and the drill files on disk are what
// the panel showed.
#include "frame/MainFrameFixture.h"

#include "app/SrdTextCtrl.h"
#include "files/ProductionFiles.h"
#include "files/ProductionFilesHost.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "support/ScopedSeam.h"
#include "support/ScreenPixels.h"
#include "support/ScriptedPrompts.h"
#include "support/TestFiles.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"
#include "tools/show/ShowManager.h"
#include "tools/show/ToolSMPanel.h"
#include "tools/show/ToolShowManager.h"

#include <wx/filename.h>
#include <wx/listbox.h>

#include <filesystem>

namespace
{
class ShowManagerFrameTest : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        folder = wxString::FromUTF8(testsupport::TempFolder("show-manager-frame"));
        std::filesystem::remove_all(folder.utf8_string());
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        scripted = std::make_unique<testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts>>(script);
    }

    void TearDown() override
    {
        scripted.reset();
        MainFrameFixture::TearDown();
        std::filesystem::remove_all(folder.utf8_string());
    }

    wxString Path(const wxString& name) const { return folder + "/" + name; }

    void Command(int id)
    {
        RunMenuCommand(id);
        testsupport::PumpFor(20);
    }

    ToolSMPanel* Panel() const
    {
        Tool* tool = ToolSingleton::GetInstance()->GetTool();
        return ToolSingleton::GetInstance()->GetToolId() == ToolShowManager::kToolId
                   ? static_cast<ToolSMPanel*>(tool->GetPanel())
                   : nullptr;
    }

    void Click(wxWindow* button)
    {
        wxCommandEvent click(wxEVT_BUTTON, button->GetId());
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
        testsupport::PumpFor(20);
    }
    void Click(int id) { Click(Panel()->FindWindow(id)); }

    void SelectRow(int row)
    {
        wxListBox* list = Panel()->GetProductionList();
        list->SetSelection(row);
        wxCommandEvent select(wxEVT_LISTBOX, list->GetId());
        select.SetInt(row);
        select.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(select);
    }

    // Types the name as the user does, the field emptied first.
    void TypeName(const wxString& name)
    {
        SrdTextCtrl* field = Panel()->GetProductionNameText();
        for (size_t i = 1; i <= name.length(); ++i)
            field->SetValue(name.Left(i));
    }

    std::vector<wxString> Rows() const
    {
        const wxArrayString rows = Panel()->GetProductionList()->GetStrings();
        return std::vector<wxString>(rows.begin(), rows.end());
    }

    static int Sets() { return GetDrillSetList().GetNumberOfSets(); }
    static void AddSets(int n)
    {
        for (int i = 0; i < n; ++i)
        {
            GetDrillSetList().SetCurrentSetAndCount(GetDrillSetList().GetNumberOfSets(), 0);
            GetDrillFrame()->AddSet();
        }
    }

    wxString folder;
    testsupport::ScriptedPrompts::Script script;
    std::unique_ptr<testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts>> scripted;
};
} // namespace

TEST_F(ShowManagerFrameTest, AShowEditedInThePanelIsWhatTheFilesHoldWhenOpenedAgain)
{
    // A drill from elsewhere, of five sets, whose production is "Parade".
    ProductionFiles& files = frame->GetFiles();
    AddSets(4);
    files.GetProductionInfo().GetSegment()->SetTitle("Parade");
    ASSERT_TRUE(files.SaveDrl(Path("parade.drl")));
    files.NewDrill();

    // The opener, three sets, saved with the show file.
    AddSets(2);
    Command(ToolShowManager::kToolId);
    ASSERT_NE(Panel(), nullptr);
    TypeName("Opener");
    Panel()->GetShowTitleText()->SetValue("Fall Show");
    script.files = {Path("opener.drl"), Path("show.Sdr")};
    Command(wxID_SAVE);
    ASSERT_TRUE(wxFileExists(Path("show.Sdr")));

    // The ballad (two sets) and the closer (four) follow it.
    const std::pair<const char*, int> more[] = {{"Ballad", 1}, {"Closer", 3}};
    for (const auto& [name, sets] : more)
    {
        script.files = {Path(wxString(name).Lower() + ".drl")};
        Click(ToolSMPanel::kAddProduction);
        AddSets(sets);
        TypeName(name);
        Command(wxID_SAVE);
    }
    EXPECT_EQ(Rows(), (std::vector<wxString>{"1: Opener", "2: Ballad", "3: Closer"}));

    // Switching between them.
    for (const auto& [row, sets] : std::vector<std::pair<int, int>>{{0, 3}, {1, 2}, {2, 4}, {0, 3}})
    {
        SelectRow(row);
        Click(Panel()->GetLoadProductionButton());
        EXPECT_EQ(Sets(), sets) << row;
        EXPECT_EQ(Panel()->GetCurrentProductionText()->GetLabel(), wxString::Format("%d", row + 1));
        EXPECT_EQ(ToolSingleton::GetInstance()->GetToolId(), ToolShowManager::kToolId);
    }

    // A fourth from the drill file, renamed; the second deleted.
    script.files = {Path("parade.drl")};
    Click(ToolSMPanel::kAddExternal);
    EXPECT_EQ(Sets(), 5);
    TypeName("Finale");
    Command(wxID_SAVE);
    SelectRow(1);
    Click(ToolSMPanel::kDeleteProduction);
    const std::vector<wxString> shown = Rows();
    EXPECT_EQ(shown, (std::vector<wxString>{"1: Opener", "2: Closer", "3: Finale"}));
    Command(wxID_SAVE);
    EXPECT_TRUE(wxFileExists(Path("ballad.drl")));
    // No question was asked but the show file's name.
    EXPECT_EQ(script.asked.size(), 1u);

    // Opened again from the opener's drill: the show manager shows the same.
    script.files = {Path("opener.drl")};
    Command(wxID_OPEN);
    EXPECT_NE(ToolSingleton::GetInstance()->GetToolId(), ToolShowManager::kToolId);
    Command(ToolShowManager::kToolId);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Rows(), shown);
    EXPECT_EQ(Panel()->GetShowTitleText()->GetValue(), "Fall Show");
    EXPECT_NE(Panel()->GetLastSavedText()->GetLabel(), "Never");
    const std::pair<const char*, int> onDisk[] = {{"Opener", 3}, {"Closer", 4}, {"Finale", 5}};
    const ProductionInfo& show = frame->GetProductionInfo();
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(onDisk[i].first);
        EXPECT_EQ(ShowManager::GetProductionName(show.GetSegmentAt(i)->GetFullPath()), wxString(onDisk[i].first));
        SelectRow(i);
        Click(Panel()->GetLoadProductionButton());
        EXPECT_EQ(Sets(), onDisk[i].second);
        EXPECT_EQ(frame->GetProductionInfo().GetCurrentSegment(), i);
    }
    EXPECT_EQ(show.GetSegmentAt(2)->GetFullPath(), Path("parade.drl"));

    // The list and the production in view.
    Panel()->CollapseSection0(false);
    testsupport::PumpFor(50);
    const wxImage shot = testsupport::CaptureWindow(frame);
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/ShowManager.png", wxBITMAP_TYPE_PNG));
}
