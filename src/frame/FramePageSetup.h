#pragma once
// The printed pages take their paper from the main frame's page setup.

#include "print/PageSetupSource.h"

class FramePageSetup : public PageSetupSource
{
public:
    wxPageSetupDialogData* GetPageSetupData() override;
};
