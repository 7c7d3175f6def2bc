#include "frame/commands/PrintedPageMode.h"

#include "frame/commands/PrintHost.h"
#include "print/DrillPanel.h"
#include "sets/DrillSetListSingleton.h"
#include "undo/EditStep.h"

namespace commands
{
PrintedPageMode::PrintedPageMode(PrintHost& host)
    : _host(host), _mode(host.GetDisplayMode()), _position(GetDrillSetList().GetCurrentDrillTime())
{
    if (_mode != kPrintedPage)
        _host.ApplyDisplayMode(kPrintedPage);
}

PrintedPageMode::~PrintedPageMode()
{
    // The count of a drill time is counted from the start of its set.
    GetDrillSetList().SetCurrentSetAndCount(_position.GetSet(), _position.GetCount());
    if (DrillPanel* panel = _host.GetDrillPanel())
        panel->SetPageDirty(true);
    // The view shown is redrawn in its own mode.
    if (_mode != kPrintedPage)
        _host.ApplyDisplayMode(_mode);
    FinishEdit(Shown::Drawing);
}
} // namespace commands
