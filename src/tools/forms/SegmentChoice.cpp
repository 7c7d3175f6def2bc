/*
 * Rebuilds the combo box from a path on each fill, keeping item index and segment index equal.
 */
#include "tools/forms/SegmentChoice.h"

#include "core/Bezier.h"

#include <wx/combobox.h>
#include <wx/intl.h>

namespace segmentchoice
{
wxComboBox* Make(wxWindow* parent, int id)
{
    return new wxComboBox(parent, id, _("Segment"), wxDefaultPosition, wxSize(66, -1), 0, nullptr, wxCB_READONLY);
}

int Fill(wxComboBox& choice, const Bezier& path)
{
    if (!choice.IsListEmpty())
        choice.Clear();
    // A path of 4 nodes has 3 segments, so the items are 1, 2 and 3.
    for (int i = 1; i < path.GetNumNodes(); ++i)
        choice.Append(wxString::Format("%d", i));
    const int segment = path.GetSelectedSegment();
    if (segment >= 0 && segment < static_cast<int>(choice.GetCount()))
        choice.SetSelection(segment);
    // Returned even when it was out of range and nothing got selected.
    return segment;
}
} // namespace segmentchoice
