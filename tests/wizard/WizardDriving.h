#pragma once
// The New Drill Wizard run modally from the real main window, as for the
// user, with the test acting from inside its loop: one step a pass, each on
// the page the step before led to.

#include "WizardTestSupport.h"

#include "support/ScreenPixels.h"
#include "support/TestFiles.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <typeinfo>
#include <vector>

namespace wizardtest
{
using Step = std::function<void(Wizard&)>;

// The wizard windows that exist, shown or not.
inline std::vector<Wizard*> Wizards()
{
    std::vector<Wizard*> found;
    for (wxWindow* window : wxTopLevelWindows)
        if (auto* wizard = dynamic_cast<Wizard*>(window))
            found.push_back(wizard);
    return found;
}

inline void DriveWizard(std::vector<Step> steps)
{
    auto remaining = std::make_shared<std::vector<Step>>(std::move(steps));
    auto run = std::make_shared<std::function<void()>>();
    *run = [remaining, run] {
        Wizard* modal = nullptr;
        for (Wizard* wizard : Wizards())
            if (wizard->IsModal() && wizard->IsShown())
                modal = wizard;
        if (!modal)
        {
            wxTheApp->CallAfter(*run);
            return;
        }
        const Step step = remaining->front();
        remaining->erase(remaining->begin());
        step(*modal);
        if (!remaining->empty())
            wxTheApp->CallAfter(*run);
    };
    wxTheApp->CallAfter(*run);
}

template <class P> P* On(Wizard& wizard)
{
    auto* page = dynamic_cast<P*>(wizard.GetCurrentPage());
    EXPECT_NE(page, nullptr) << typeid(P).name();
    return page;
}

inline void Next(Wizard& wizard)
{
    Click(dynamic_cast<myWizardPageSimple*>(wizard.GetCurrentPage())->GetNextButton());
}

// The tree item of that text, anywhere in the tree.
inline wxTreeItemId FindItem(wxTreeCtrl& tree, const wxString& text, wxTreeItemId from = wxTreeItemId())
{
    if (!from.IsOk())
        from = tree.GetRootItem();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree.GetFirstChild(from, cookie); child.IsOk(); child = tree.GetNextChild(from, cookie))
    {
        if (tree.GetItemText(child) == text)
            return child;
        if (const wxTreeItemId found = FindItem(tree, text, child); found.IsOk())
            return found;
    }
    return wxTreeItemId();
}

// The item chosen with the mouse: selected, and the tree says so.
inline void SelectItem(wxTreeCtrl& tree, const wxString& text)
{
    const wxTreeItemId item = FindItem(tree, text);
    ASSERT_TRUE(item.IsOk()) << text;
    tree.SelectItem(item);
    wxTreeEvent changed(wxEVT_TREE_SEL_CHANGED, &tree, item);
    tree.GetEventHandler()->ProcessEvent(changed);
}

// A uniform of the musicians' figure besides the default: the default's
// files with its red materials made navy.
inline void WriteNavyUniform(const std::string& folder)
{
    namespace fs = std::filesystem;
    fs::create_directories(folder + "Navy");
    for (const auto& entry : fs::directory_iterator(folder + "Stridera"))
    {
        std::string bytes = testsupport::ReadBytes(entry.path());
        if (entry.path().extension() == ".xrf")
            bytes = std::regex_replace(bytes, std::regex(">178 28 40 "), ">24 36 110 ");
        testsupport::WriteBytes(fs::path(folder + "Navy") / entry.path().filename(), bytes);
    }
    std::string profile = testsupport::ReadBytes(fs::path(folder + "Stridera.uni"));
    profile = std::regex_replace(profile, std::regex("Directory = Stridera/"), "Directory = Navy/");
    profile = std::regex_replace(profile, std::regex("Name = Stridera"), "Name = Navy");
    testsupport::WriteBytes(folder + "Navy.uni", profile);
}

// The window as the screen shows it, kept under artefacts/.
inline wxImage KeepShot(wxWindow* window, const wxString& name)
{
    testsupport::PumpFor(300);
    window->Refresh();
    window->Update();
    const wxImage shot = testsupport::CaptureWindow(window);
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(shot.IsOk() && shot.SaveFile("artefacts/" + name, wxBITMAP_TYPE_PNG)) << name;
    return shot;
}
} // namespace wizardtest
