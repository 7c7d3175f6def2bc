#include "print/DrillPanel.h"

DrillPanel::DrillPanel(wxWindow* parent) : wxPanel(parent, wxID_ANY)
{
}
