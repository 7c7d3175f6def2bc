#pragma once
// The new drill built without a window: a host whose production files are
// real and whose redraws are counted, the field scene's equipment list, and
// the sections as the performer sections page makes them.

#include "equipment/EquipmentTexture.h"
#include "files/ProductionFiles.h"
#include "files/ProductionFilesHost.h"
#include "sets/DrillSetListSingleton.h"
#include "support/ScopedSeam.h"
#include "support/ScriptedPrompts.h"
#include "timeline/TimelineModel.h"
#include "view/Gui.h"
#include "support/ControlInput.h"
#include "support/PumpEvents.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStrideraButton.h"
#include "wizard/NewDrillHost.h"
#include "wizard/NewDrillWizardSelections.h"
#include "wizard/Wizard.h"
#include "wizard/WizardStart.h"
#include "wizard/myWizardPageSimple.h"

#include <gtest/gtest.h>

#include <wx/ctrlsub.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/textentry.h>

#include <memory>
#include <string>
#include <vector>

namespace wizardtest
{
// The main window as the wizard sees it: production files of its own, an
// answer to the unsaved-changes question, and counts of what was asked.
class HostDouble : public NewDrillHost, public ProductionFilesHost
{
public:
    ProductionFiles* GetFiles() override { return &files; }
    wxWindow* GetWindow() override { return nullptr; }
    bool CheckForUnsavedChanges() override
    {
        ++unsavedChecks;
        return goOn;
    }
    void OpenFile(const wxString& path) override { opened.push_back(path); }
    void UpdateDisplay() override
    {
        ++updates;
        views.push_back("update");
    }
    void WaitForCameraToSettle() override { views.push_back("settle"); }
    void RepaintWindow() override { ++repaints; }
    // The page is fitted to the field as it stands then.
    void FitFirstPage() override { fittedFieldWidth = GetGui()->GetCanvasWidth(); }

    ProductionFiles files{*static_cast<ProductionFilesHost*>(this)};
    bool goOn = true;
    int unsavedChecks = 0;
    std::vector<wxString> opened;
    int updates = 0;
    // The redraws and the waits for the camera, in turn.
    std::vector<std::string> views;
    int repaints = 0;
    float fittedFieldWidth = 0.0f;
};

// The field scene's equipment list, read from the program's own file.
inline void LoadEquipmentList()
{
    if (GetGui()->GetEquipmentTextureList().empty())
        GetGui()->CreateEquipmentTextures();
}

inline const EquipmentTexture& Equipment(int code)
{
    const EquipmentTexture* entry = GetGui()->GetEquipmentTexture(code);
    EXPECT_NE(entry, nullptr) << code;
    return *entry;
}

class SelectionsFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        LoadEquipmentList();
        GetDrillSetList().SetTimelineModel(&timeline);
    }
    void TearDown() override { GetDrillSetList().SetTimelineModel(nullptr); }

    // A section of count performers of the equipment, in the default uniform.
    SectionSelection& AddSection(int code, int count)
    {
        SectionSelection& section = *selections.AddSection();
        section.equipment = &Equipment(code);
        section.count = count;
        section.modelName = code < 2000 ? "James" : "Sally";
        section.uniformName = "Stridera";
        section.uniformFile = "Stridera.uni";
        return section;
    }

    // Every question is answered No, every file chooser cancelled.
    testsupport::ScriptedPrompts::Script script;
    testsupport::ScopedSeam<UserPrompts, testsupport::ScriptedPrompts> prompts{script};
    testsupport::ScopedSeam<NewDrillHost, HostDouble> host;
    TimelineModel timeline;
    NewDrillWizardSelections selections;
};
} // namespace wizardtest

// ---- The wizard's window, shown without its modal loop.
namespace wizardtest
{
// Sends the click of a button as the button itself does.
inline void Click(wxWindow* button)
{
    testsupport::PressButton(button);
}

// Types into a text field: a change event, as a keystroke makes.
inline void Type(wxTextEntry* field, const wxString& text)
{
    ASSERT_NE(field, nullptr);
    field->SetValue(text);
}

using testsupport::Choose;

class WizardFixture : public SelectionsFixture
{
protected:
    void SetUp() override
    {
        SelectionsFixture::SetUp();
        wxInitAllImageHandlers();
        parent = new wxFrame(nullptr, wxID_ANY, "wizard test");
        parent->Show();
    }
    void TearDown() override
    {
        delete wizard;
        parent->Destroy();
        wxTheApp->ProcessIdle();
        SelectionsFixture::TearDown();
    }

    // Builds the wizard and shows its first page as running it does, but
    // without the modal loop, so that the test drives it.
    void Open(bool startPage = true)
    {
        wizard = new Wizard(parent, startPage);
        wizard->SetBorder(0);
        wizard->ShowPage(wizard->GetFirstPage(), true);
        wizard->Show();
        testsupport::PumpFor(20);
    }

    myWizardPageSimple* Page() const { return dynamic_cast<myWizardPageSimple*>(wizard->GetCurrentPage()); }
    template <class P> P* PageAs() const { return dynamic_cast<P*>(wizard->GetCurrentPage()); }
    void Next() { Click(Page()->GetNextButton()); }
    void Back() { Click(Page()->GetBackButton()); }
    void Cancel() { Click(Page()->GetCancelButton()); }
    // Goes forward until the page of that class shows.
    template <class P> P* GoTo()
    {
        for (int step = 0; step < 6 && !PageAs<P>(); ++step)
        {
            if (auto* start = PageAs<WizardStart>())
                Click(start->GetStartButton());
            else
                Next();
        }
        return PageAs<P>();
    }
    NewDrillWizardSelections& Selections() const { return *wizard->GetSelections(); }

    wxFrame* parent = nullptr;
    Wizard* wizard = nullptr;
};
} // namespace wizardtest
