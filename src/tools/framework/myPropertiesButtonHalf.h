/*
 * Adds only a constructor to myPropertiesButton, so highlighting and the fixed sizing are
 * inherited and behave alike for both widths.
 */
#pragma once
// The half-width properties button (66 x 18).

#include "tools/framework/myPropertiesButton.h"

class myPropertiesButtonHalf : public myPropertiesButton
{
public:
    myPropertiesButtonHalf(wxWindow* parent, wxWindowID id, const wxString& label = wxEmptyString,
                           const wxPoint& pos = wxDefaultPosition, long style = 0,
                           const wxString& name = "myPropertiesButtonHalf");
};
