/*
 * Runs the stored member-function pointer on the view passed in; a null pointer draws nothing.
 */
#include "print/DrillPanelGOFunction.h"

#include "print/DrillPanel.h"

void DrillPanelGOFunction::Draw(DrillPanel& view, wxDC& dc) const
{
    if (_callback)
        (view.*_callback)(dc);
}
