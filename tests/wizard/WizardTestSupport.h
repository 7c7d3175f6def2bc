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
#include "wizard/NewDrillHost.h"
#include "wizard/NewDrillWizardSelections.h"

#include <gtest/gtest.h>

#include <memory>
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
    void UpdateDisplay() override { ++updates; }
    void WaitForCameraToSettle() override { ++settles; }
    void RepaintWindow() override { ++repaints; }

    ProductionFiles files{*static_cast<ProductionFilesHost*>(this)};
    bool goOn = true;
    int unsavedChecks = 0;
    std::vector<wxString> opened;
    int updates = 0;
    int settles = 0;
    int repaints = 0;
};

// The field scene's equipment list, read from the program's own file.
inline void LoadEquipmentList()
{
    if (Gui::GetInstance()->GetEquipmentTextureList().empty())
        Gui::GetInstance()->CreateEquipmentTextures();
}

inline const EquipmentTexture& Equipment(int code)
{
    const EquipmentTexture* entry = Gui::GetInstance()->GetEquipmentTexture(code);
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
