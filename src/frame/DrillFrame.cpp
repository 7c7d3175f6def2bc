#include "frame/DrillFrame.h"

#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"

#include <wx/log.h>
#include <wx/utils.h>

namespace
{
DrillFrame* s_drillFrame = nullptr;
}

DrillFrame* GetDrillFrame()
{
    return s_drillFrame;
}

DrillFrame::DrillFrame() : wxFrame(nullptr, wxID_ANY, "Stridera")
{
    _drillPanel = new DrillPanel(this);
    s_drillFrame = this;
}

DrillFrame::~DrillFrame()
{
    if (s_drillFrame == this)
        s_drillFrame = nullptr;
}

void DrillFrame::AddSet()
{
    wxLogStatus("DrillFrame::AddSet");
    wxBusyCursor busy;
    GetDrillSetList().AddNewSet(8, -1, true, false);
}
