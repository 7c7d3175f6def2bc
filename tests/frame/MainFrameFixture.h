#pragma once
// The real main window, shown on the test display, with prompts that answer
// by a double and the toolkit's pending events run.

#include "app/BrowserLauncher.h"
#include "support/BrowserDouble.h"
#include "support/PromptsDouble.h"
#include "support/ScopedSeam.h"
#include "frame/DrillFrame.h"
#include "support/PumpEvents.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>

#include <vector>

class MainFrameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The toolbar images and the screenshot, as the program has them.
        wxInitAllImageHandlers();
        prompts = PromptsDouble::Install(wxCANCEL);
        frame = new DrillFrame;
        // Away from the corner where other tests read their windows back
        // from the shared test display.
        frame->Move(600, 420);
        frame->Show();
        testsupport::PumpFor(100);
    }

    void TearDown() override
    {
        if (frame)
            frame->Destroy();
        wxTheApp->ProcessIdle();
    }

    std::shared_ptr<PromptsDouble::Record> prompts;
    DrillFrame* frame = nullptr;
    std::vector<wxString> opened;
    testsupport::ScopedSeam<BrowserLauncher, testsupport::BrowserDouble> browser{opened};
};
