#pragma once
// The mouse wheel over a tool panel scrolls the panel. The toolkit would turn
// it into a change of whatever drop-down list lies under the pointer (a
// uniform's hat changed while the user scrolled past it); a drop-down that
// has the keyboard focus keeps taking the wheel, as the user chose it.

#include <wx/eventfilter.h>

class ChoiceWheelFilter : public wxEventFilter
{
public:
    // Installs the one filter of the program, once.
    static void Install();

    int FilterEvent(wxEvent& event) override;
};
