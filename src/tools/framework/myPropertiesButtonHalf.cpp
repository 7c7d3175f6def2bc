/*
 * Passes the half-width size and image sets to the base's protected constructor, which does the
 * rest, so highlighting works as on the full button.
 */
#include "tools/framework/myPropertiesButtonHalf.h"

#include "platform/InterfaceBitmaps.h"

myPropertiesButtonHalf::myPropertiesButtonHalf(wxWindow* parent, wxWindowID id, const wxString& label,
                                               const wxPoint& pos, long style, const wxString& name)
    : myPropertiesButton(parent, id, label, pos, style, name, wxSize(66, 18),
                         InterfaceBitmaps::GetInstance()->_button68, InterfaceBitmaps::GetInstance()->_button68G)
{
}
