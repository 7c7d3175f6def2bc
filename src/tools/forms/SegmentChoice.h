#pragma once
// The "Current Segment:" combo box of the curve and block panels: read-only,
// one item per segment of the path, numbered from 1.

class Bezier;
class wxComboBox;
class wxWindow;

namespace segmentchoice
{
wxComboBox* Make(wxWindow* parent, int id);
// Fills the items from the path and selects its selected segment, which it
// returns.
int Fill(wxComboBox& choice, const Bezier& path);
} // namespace segmentchoice
