/*
 * Creates the segment widgets on a panel and sets them from a Bezier path. Build must run first,
 * since it makes the combo box and radio buttons that ShowPath and ShowSegmentType fill. Data goes
 * only from the path to the widgets here; nothing is written back to the path.
 */
#include "tools/paths/SegmentControls.h"

#include "core/Bezier.h"
#include "tools/framework/myPropertiesButton.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/framework/myStaticText.h"

#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/translation.h>

void SegmentControls::Build(wxWindow* panel, wxSizer* sizer, bool withAutoAdjust)
{
    sizer->Add(new myStaticText(panel, wxID_ANY, _("Current Segment:")), 0, wxALL, 2);
    _combo = new wxComboBox(panel, kCombo, _("Segment"), wxDefaultPosition, wxSize(66, -1), 0, nullptr,
                            wxCB_READONLY, wxDefaultValidator, "comboBox");
    sizer->Add(_combo, 0, wxALL, 2);
    // wxRB_GROUP starts a new radio group; Curve, made next without the flag, joins it, so
    // choosing one clears the other.
    _line = new mySkinRadioButton(panel, kLine, _(" Line"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    _curve = new mySkinRadioButton(panel, kCurve, _(" Curve"));
    sizer->Add(_line, 0, wxALL, 1);
    sizer->Add(_curve, 0, wxALL, 1);
    // When false, _autoAdjust is left alone: null, or the box given through SetAutoAdjustBox.
    if (withAutoAdjust)
    {
        _autoAdjust = new mySkinCheckBox(panel, kAutoAdjust, _("Auto Adjust"));
        sizer->Add(_autoAdjust, 0, wxALL, 2);
    }
    sizer->Add(new myPropertiesButton(panel, kAllSegments, _("Set to All Segments")), 0, wxALL, 2);
    sizer->Add(new myPropertiesButton(panel, kSplit, _("Split Segment")), 0, wxALL, 2);
    sizer->Add(new myPropertiesButton(panel, kDelete, _("Delete Segment")), 0, wxALL, 2);
}

void SegmentControls::ShowPath(const Bezier& path)
{
    _combo->Clear();
    // A path with 4 nodes has 3 segments, listed as 1, 2 and 3. Segment indexes count from 0, so
    // segment 0 is the entry "1".
    for (int i = 1; i < path.GetNumNodes(); ++i)
        _combo->Append(wxString::Format("%d", i));
    const int segment = path.GetSelectedSegment();
    // An index outside the list, such as -1, leaves the freshly cleared combo box without a
    // selection.
    if (segment >= 0 && segment < static_cast<int>(_combo->GetCount()))
        _combo->SetSelection(segment);
    ShowSegmentType(path);
    if (_autoAdjust)
        _autoAdjust->SetValue(path.GetAutoAdjust());
}

void SegmentControls::ShowSegmentType(const Bezier& path)
{
    // The segment type is compared with the control ids themselves, kLine = 2 and kCurve = 3.
    // Changing either constant would therefore alter both the id the panel binds and the type
    // recognised here.
    const int type = path.GetSegmentType(path.GetSelectedSegment());
    if (type == kCurve)
        _curve->SetValue(true);
    else if (type == kLine)
        _line->SetValue(true);
}
