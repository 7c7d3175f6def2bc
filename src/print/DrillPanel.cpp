#include "print/DrillPanel.h"

#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "print/DrillTextCtrlObj.h"

DrillPanel::DrillPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
    PerformerListSingleton::GetInstance()->SetDrillPanel(this);
    Bind(wxEVT_PAINT, &DrillPanel::prv_OnPaint, this);
}

DrillPanel::~DrillPanel()
{
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    if (performers->GetDrillPanel() == this)
        performers->SetDrillPanel(nullptr);
}

void DrillPanel::Redraw()
{
    Refresh(false);
    Update();
}

void DrillPanel::RequestRedraw()
{
    Redraw();
}

void DrillPanel::LayoutTextControls()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    int subset = 0;
    const int set = sets.GetCurrentSet(&subset);
    if (!sets.IsValidSubset(set, subset))
        return;
    for (DrillTextCtrlObj& box : sets.GetSubset(set, subset)->GetTextCtrls())
        if (wxTextCtrl* control = box.GetTextControl())
        {
            control->SetSize(box.GetRect());
            control->Hide();
        }
}

void DrillPanel::LayoutTextBoxes()
{
    LayoutTextControls();
    Refresh(false);
}
