#include "frame/FrameRefresh.h"

#include "frame/DrillFrame.h"
#include "performers/PerformerList.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "tools/framework/ToolSingleton.h"
#include "view/PanelMain.h"

#include <wx/log.h>

void FrameRefresh::PositionChanged(int set, bool playing)
{
    // During playback the tool panels would rebuild on every count.
    if (!playing)
        ToolSingleton::GetInstance()->UpdateToolDisplay();
    if (DrillFrame* frame = GetDrillFrame())
        if (DrillPanel* page = frame->GetDrillPanel())
        {
            page->SetDrillSet(set);
            page->SetPageDirty(true);
        }
}

void FrameRefresh::StructureChanged()
{
    ToolSingleton::GetInstance()->UpdateToolDisplay();
    GetDrillSetList().RefreshTimeline();
    // The frame's redraw marks the page view and redraws the field view.
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateDisplay();
}

void FrameRefresh::SelectionChanged()
{
    ToolSingleton::GetInstance()->UpdateToolDisplay();
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateDisplay();
}

void FrameRefresh::PerformersMoved()
{
    if (DrillPanel* page = PerformerListSingleton::GetInstance()->GetDrillPanel())
        page->Refresh(true);
}

void FrameRefresh::DrawingChanged()
{
    if (DrillFrame* frame = GetDrillFrame())
        frame->UpdateDisplay();
}

void FrameRefresh::FieldChanged()
{
    if (DrillFrame* frame = GetDrillFrame())
        if (PanelMain* panel = frame->GetPanelMain())
            panel->UpdateDisplay();
}

void FrameRefresh::PageContentChanged(const char* source)
{
    if (DrillPanel* page = PerformerListSingleton::GetInstance()->GetDrillPanel())
    {
        page->RequestRedraw();
        page->PlaceTextBoxControls();
        wxLogStatus("%s SetFocus()", source);
        page->SetFocus();
    }
}
