// Writing the drill pages to PDF: the page loop, its progress and cancel
// question, the file name rules, and the display mode and position put back
// afterwards.
#include <gtest/gtest.h>

#include "frame/commands/PrintCommands.h"
#include "frame/commands/PrintHost.h"
#include "files/ProgressSink.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/SetsTestSupport.h"
#include "support/LogCapture.h"
#include "support/ScriptedPrompts.h"
#include "support/PdfInfo.h"
#include "support/TestFiles.h"

#include <wx/filefn.h>
#include <wx/frame.h>

#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace
{
class TestPrintHost : public commands::PrintHost
{
public:
    TestPrintHost() : _frame(new wxFrame(nullptr, wxID_ANY, "host")), _panel(new DrillPanel(_frame)) {}
    ~TestPrintHost() override { _frame->Destroy(); }

    wxWindow* GetWindow() override { return _frame; }
    int GetDisplayMode() const override { return mode; }
    void ApplyDisplayMode(int m) override
    {
        mode = m;
        modes.push_back(m);
    }
    DrillPanel* GetDrillPanel() override { return _panel; }
    wxString GetDocumentTitle() const override { return "Opener"; }

    int mode = 701;
    std::vector<int> modes;

private:
    wxFrame* _frame;
    DrillPanel* _panel;
};

// Progress that cancels at the steps listed and records what it was told.
struct ScriptedProgress : ProgressSink
{
    ScriptedProgress(std::vector<int>& values, std::deque<bool> cancels, int& resumes)
        : _values(values), _cancels(std::move(cancels)), _resumes(resumes)
    {
    }
    bool Update(int value, const wxString&) override
    {
        _values.push_back(value);
        if (_cancels.empty())
            return true;
        const bool cancel = _cancels.front();
        _cancels.pop_front();
        return !cancel;
    }
    void Resume() override { ++_resumes; }
    std::vector<int>& _values;
    std::deque<bool> _cancels;
    int& _resumes;
};

struct ScriptedProgressFactory : ProgressSink::Factory
{
    ScriptedProgressFactory(std::vector<int>& values, std::deque<bool> cancels, int& resumes)
        : _values(values), _cancels(std::move(cancels)), _resumes(resumes)
    {
    }
    std::unique_ptr<ProgressSink> Open(wxWindow*, const wxString&) override
    {
        return std::make_unique<ScriptedProgress>(_values, _cancels, _resumes);
    }
    std::vector<int>& _values;
    std::deque<bool> _cancels;
    int& _resumes;
};

struct PrintCommandsTest : testing::Test
{
    void SetUp() override
    {
        setstest::MakeDrill({{8}, {8}, {8}});
        GetDrillSetList().SetCurrentSetAndCount(2, 3);
        folder = wxString::FromUTF8(testsupport::TempFolder("pdf"));
    }

    // Offers `file` (none: the dialog is cancelled) and answers in turn.
    void Prompts(const wxString& file, std::deque<int> answers = {})
    {
        script = testsupport::ScriptedPrompts::Script();
        if (!file.empty())
            script.files.push_back(file);
        script.answers = std::move(answers);
        SeamSlot<UserPrompts>::Set(std::make_unique<testsupport::ScriptedPrompts>(script));
    }
    void Progress(std::deque<bool> cancels)
    {
        SeamSlot<ProgressSink::Factory>::Set(
            std::make_unique<ScriptedProgressFactory>(values, std::move(cancels), resumes));
    }

    setstest::Doubles doubles;
    testsupport::ScriptedPrompts::Script script;
    wxString folder;
    std::vector<int> values;
    int resumes = 0;
};
} // namespace

TEST_F(PrintCommandsTest, EveryPageOfTheRangeIsWrittenAndTheViewIsPutBack)
{
    Prompts(folder + "/report.PDF");
    Progress({});
    TestPrintHost host;
    doubles.refresh->calls.clear();
    ASSERT_TRUE(commands::PrintToPdf(host, 0, 3));
    // "report.PDF" is no ".pdf" name: the extension is added.
    EXPECT_EQ(testsupport::PdfPageCount(folder + "/report.PDF.pdf"), 3);
    // Each page shows its own set; the windows hear of the position once,
    // when it is put back, not at every page, and the view is then drawn once.
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(testsupport::PdfPageText(folder + "/report.PDF.pdf", page).Contains(wxString::Format("Set %d", page)))
            << "page " << page;
    EXPECT_EQ(doubles.refresh->calls, (std::vector<std::string>{"PositionChanged 2", "DrawingChanged"}));
    EXPECT_FALSE(wxFileExists(folder + "/report.PDF"));
    EXPECT_EQ(values, (std::vector<int>{0, 333, 666}));
    // Drawn as printed pages, then back to the 3D view at set 2, count 3.
    EXPECT_EQ(host.modes, (std::vector<int>{700, 701}));
    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), 2);
    EXPECT_EQ(GetDrillSetList().GetCurrentDrillTime().GetCount(), 3);
    EXPECT_FALSE(host.GetDrillPanel()->IsPrinting());
}

TEST_F(PrintCommandsTest, InvalidRangesAndACancelledDialogWriteNothing)
{
    testsupport::LogCapture log;
    Prompts(folder + "/never.pdf");
    TestPrintHost host;
    EXPECT_FALSE(commands::PrintToPdf(host, 0, 4));
    EXPECT_TRUE(log.Contains("pageStart=0, pageEnd=4, TotalPages=3", wxLOG_Error));
    EXPECT_FALSE(commands::PrintToPdf(host, -1, 2));
    EXPECT_FALSE(commands::PrintToPdf(host, 2, 2));
    EXPECT_TRUE(script.chooserFolders.empty());

    Prompts(wxString());
    EXPECT_FALSE(commands::PrintToPdf(host, 0, 3));
    EXPECT_TRUE(log.Contains("User cancelled printing"));
    EXPECT_TRUE(host.modes.empty());
    EXPECT_FALSE(wxFileExists(folder + "/never.pdf"));
}

TEST_F(PrintCommandsTest, CancelAsksAndOnlyYesStopsLeavingNoFile)
{
    // Cancelled at the first page (No: go on), then at the second (Yes).
    Prompts(folder + "/partial.pdf", {wxNO, wxYES});
    Progress({true, true});
    TestPrintHost host;
    EXPECT_TRUE(commands::PrintToPdf(host, 0, 3));
    EXPECT_EQ(script.asked.size(), 2u);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_FALSE(wxFileExists(folder + "/partial.pdf"));
    EXPECT_EQ(host.mode, 701);
    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), 2);
}
