/*
 * Sees events ahead of their normal handling and hands wheel events meant for an unfocused
 * drop-down to the tool panel around it.
 */
#include "tools/framework/ChoiceWheelFilter.h"

#include "tools/framework/ToolPanel.h"

#include <wx/choice.h>
#include <wx/event.h>
#include <wx/combobox.h>
#include <wx/window.h>

void ChoiceWheelFilter::Install()
{
    // Lives as long as the program: the toolkit keeps a pointer to it.
    static ChoiceWheelFilter* const filter = [] {
        auto* made = new ChoiceWheelFilter;
        wxEvtHandler::AddFilter(made);
        return made;
    }();
    (void)filter;
}

int ChoiceWheelFilter::FilterEvent(wxEvent& event)
{
    if (event.GetEventType() != wxEVT_MOUSEWHEEL)
        return Event_Skip;
    // An event object that is null or no window fails both casts below and passes through.
    auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
    const bool dropDown = dynamic_cast<wxChoice*>(window) || dynamic_cast<wxComboBox*>(window);
    if (!dropDown || window->HasFocus())
        return Event_Skip;
    // The nearest enclosing panel gets the event, and Event_Processed then keeps it from the
    // drop-down. The search ends at the top-level window.
    for (wxWindow* parent = window->GetParent(); parent && !parent->IsTopLevel(); parent = parent->GetParent())
        if (auto* panel = dynamic_cast<ToolPanel*>(parent))
        {
            panel->GetEventHandler()->ProcessEvent(event);
            return Event_Processed;
        }
    return Event_Skip;
}
