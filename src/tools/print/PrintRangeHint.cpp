/*
 * Joins four separately translated lines with line breaks and puts an asterisk in front.
 */
#include "tools/print/PrintRangeHint.h"

#include <wx/intl.h>

wxString PrintRangeHint()
{
    // Each line translated by itself.
    return "*" + wxString(_("Use the Multi-Range")) + "\n" + _("Sliders in the timeline to") + "\n" +
           _("choose a starting") + "\n" + _("and ending set");
}
