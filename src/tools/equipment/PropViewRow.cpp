/*
 * Enables or disables the four controls of one prop face together; their pointers must be set
 * first.
 */
#include "tools/equipment/PropViewRow.h"

#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinCheckBox.h"
#include "tools/framework/myStaticText.h"

void PropViewRow::Enable(bool enable)
{
    title->Enable(enable);
    check->Enable(enable);
    load->Enable(enable);
    fileName->Enable(enable);
}
