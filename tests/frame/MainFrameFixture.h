#pragma once
// The real main window, shown on the test display, with prompts that answer
// by a double and the toolkit's pending events run.

#include "../app/PromptsDouble.h"
#include "frame/DrillFrame.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/SetListPrompts.h"
#include "support/PumpEvents.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/image.h>

// The set list's own file choosers answer Cancel.
class QuietSetListPrompts : public SetListPrompts
{
public:
    void Beep() override {}
    wxString ChooseFormsFileToSave(wxWindow*, const wxString&) override { return wxString(); }
    wxString ChooseFormsFileToOpen(wxWindow*, const wxString&) override { return wxString(); }
    void ShowError(wxWindow*, const wxString&) override {}
};

class MainFrameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The toolbar images and the screenshot, as the program has them.
        wxInitAllImageHandlers();
        prompts = PromptsDouble::Install(wxCANCEL);
        GetDrillSetList().SetPrompts(std::make_unique<QuietSetListPrompts>());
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
        UserPrompts::Set(nullptr);
    }

    std::shared_ptr<PromptsDouble::Record> prompts;
    DrillFrame* frame = nullptr;
};
