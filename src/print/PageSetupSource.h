#pragma once
// Where the printed pages find the paper: the main frame's page setup data
// (paper size and margins in millimetres) with the orientation of the stored
// print settings. Without a main window the stored print settings with 10 mm
// margins serve. Tests install their own (SeamSlot<PageSetupSource>).

#include "print/PageLayout.h"

#include <memory>

class wxPageSetupDialogData;

class PageSetupSource
{
public:
    virtual ~PageSetupSource() = default;

    // The main frame's page setup; null without one.
    virtual wxPageSetupDialogData* GetPageSetupData() = 0;

    // The main frame's (defined with the frame).
    static std::unique_ptr<PageSetupSource> MakeDefault();
};

// The paper of the installed page setup, turned when the stored print
// settings are landscape.
PaperSetup CurrentPaper();
// The same, always upright (dot sheets print in portrait).
PaperSetup CurrentPortraitPaper();
