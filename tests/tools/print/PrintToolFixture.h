#pragma once
// The printed-page fixture with the print tools' host answered by the test:
// the page view, the timeline's marker range and the print dialog data are
// the test's own, and the print, preview and PDF commands are recorded.

#include "../../print/PrintedPageFixture.h"

#include "core/DrillTimeRange.h"
#include "support/PumpEvents.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/print/PrintToolHost.h"
#include "undo/UndoSingleton.h"

#include <wx/cmndata.h>

#include <string>
#include <vector>

class TestPrintToolHost : public PrintToolHost
{
public:
    explicit TestPrintToolHost(DrillPanel* page) : page(page) {}

    DrillPanel* GetDrillPanel() override { return page; }
    wxWindow* GetWindow() override { return page ? page->GetParent() : nullptr; }
    void UpdateDisplay() override { ++redraws; }
    DrillTimeRange* GetMultiRange() override { return &range; }
    void RefreshTimeline() override {}
    wxPrintDialogData* GetPrintDialogData() override { return &dialog; }
    void Print() override { calls.push_back("print"); }
    void PrintPreview() override { calls.push_back("preview"); }
    bool PrintToPdf(int first, int last) override
    {
        calls.push_back("pdf " + std::to_string(first) + " " + std::to_string(last));
        return true;
    }
    void PreviewDotSheets(const DrillTime& begin, const DrillTime& end) override
    {
        calls.push_back("dot sheets " + std::to_string(begin.set) + " " + std::to_string(end.set));
    }

    DrillPanel* page;
    DrillTimeRange range;
    wxPrintDialogData dialog;
    std::vector<std::string> calls;
    int redraws = 0;
};

class PrintToolFixture : public PrintedPageFixture
{
protected:
    void SetUp() override
    {
        PrintedPageFixture::SetUp();
        host = std::make_unique<testsupport::ScopedSeam<PrintToolHost, TestPrintToolHost>>(page);
        GetUndoSingleton()->ClearAll();
    }
    void TearDown() override
    {
        ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
        host.reset();
        PrintedPageFixture::TearDown();
    }

    TestPrintToolHost& Host() { return **host; }
    // Makes the tool current as the registry does; it has no panel here.
    template <class T> T* Open(int id)
    {
        ToolSingleton::GetInstance()->SetTool(id);
        return dynamic_cast<T*>(ToolSingleton::GetInstance()->GetTool());
    }
    void Mouse(wxEventType type, const wxPoint& at, bool left = false)
    {
        wxMouseEvent event(type);
        event.SetEventObject(page);
        event.SetPosition(at);
        event.SetLeftDown(left);
        page->GetEventHandler()->ProcessEvent(event);
    }
    // A press, a drag and a release with the left button.
    void Drag(const wxPoint& from, const wxPoint& to)
    {
        Mouse(wxEVT_LEFT_DOWN, from, true);
        if (from != to)
            Mouse(wxEVT_MOTION, to, true);
        Mouse(wxEVT_LEFT_UP, to);
    }
    Subset& CurrentPage() { return *GetDrillSetList().GetSubset(GetDrillSetList().GetCurrentDrillTime()); }

    std::unique_ptr<testsupport::ScopedSeam<PrintToolHost, TestPrintToolHost>> host;
};
