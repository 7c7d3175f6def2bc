/*
 * Builds the question put to the user before dot sheets go to a printer or a PDF file, picking
 * singular or plural wording for each count and leaving out a kind of performer that has none.
 */
#include "tools/print/DotSheetSummary.h"

#include <wx/intl.h>

wxString DotSheetSummary(int people, int props, bool selectedOnly, const wxString& begin, const wxString& end,
                         bool print)
{
    const int total = people + props;
    // The plural follows the sum, so 3 people and 1 prop give "ALL 4 Performers", and a sum of 0
    // takes the plural too.
    const wxString performers =
        selectedOnly ? wxString::Format(total == 1 ? _("%d SELECTED Performer") : _("%d SELECTED Performers"), total)
                     : wxString::Format(total == 1 ? _("ALL %d Performer") : _("ALL %d Performers"), total);
    const wxString peopleText =
        people == 0 ? wxString() : wxString::Format(people == 1 ? _("%d Person") : _("%d People"), people);
    const wxString propsText = props == 0 ? wxString() : wxString::Format(props == 1 ? _("%d Prop") : _("%d Props"), props);
    // Only non-zero parts appear: 3 and 1 give "3 People and 1 Prop", 3 and 0 give "3 People".
    const wxString breakdown = people > 0 && props > 0 ? wxString::Format(_("%s and %s"), peopleText, propsText)
                               : people > 0           ? peopleText
                                                      : propsText;
    // Both texts take the same four strings in the same order, because one Format call below fills
    // whichever was chosen.
    const wxString message =
        print ? _("You are about to print a document containing dot sheets for\n\n%s\n(%s)\n\nfrom\n%s to "
                  "%s.\n\nPress OK to continue or Cancel to stop.")
              : _("You are about to save a PDF document containing dot sheets for\n\n%s\n(%s)\n\nfrom\n%s to "
                  "%s.\n\nPress OK to continue or Cancel to stop.");
    return wxString::Format(message, performers, breakdown, begin, end);
}
