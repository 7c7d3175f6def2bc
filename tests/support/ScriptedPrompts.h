/*
 * Prompts take their replies from a Script that the test holds and write what they were given into
 * the same Script, so a test fills the queues first and reads the records afterwards. Questions
 * and plain messages share one list, while file choosers and page setups share another.
 */
#pragma once
// Answers questions and file choices from scripts, in turn, and records
// what was asked; an empty script answers No and cancels.

#include "app/UserPrompts.h"
#include "support/NextAnswer.h"

#include <wx/cmndata.h>

#include <algorithm>
#include <deque>
#include <functional>
#include <vector>

namespace testsupport
{
class ScriptedPrompts : public UserPrompts
{
public:
    struct Script
    {
        std::deque<int> answers;
        std::deque<wxString> files;
        std::vector<wxString> asked;
        std::vector<wxString> chooserFolders;
        // A page setup adds an entry here but none to the folders or filters, so the three lists
        // match by index only while no page setup has been shown.
        std::vector<wxString> chooserMessages;
        std::vector<wxString> chooserFilters;
        // What the user changes in a page setup; the page is kept as shown
        // without one.
        std::function<void(wxPageSetupDialogData&)> setUpPage;

        // Counts exact matches; Chosen("page setup") gives the number of page setups shown.
        int Chosen(const wxString& message) const
        {
            return static_cast<int>(std::count(chooserMessages.begin(), chooserMessages.end(), message));
        }
    };

    // Keeps a reference, so the script must outlive this object.
    explicit ScriptedPrompts(Script& script) : _script(script) {}

    int Ask(const wxString& message, const wxString&, long) override
    {
        _script.asked.push_back(message);
        return testsupport::NextAnswer(_script.answers, wxNO);
    }
    void Tell(const wxString& message, const wxString&) override { _script.asked.push_back(message); }
    wxString ChooseFileToOpen(const wxString& message, const wxString& folder, const wxString& filter) override
    {
        _script.chooserMessages.push_back(message);
        _script.chooserFolders.push_back(folder);
        _script.chooserFilters.push_back(filter);
        return testsupport::NextAnswer(_script.files, wxString());
    }
    wxString ChooseFileToSave(const wxString& message, const wxString& folder, const wxString& filter) override
    {
        _script.chooserMessages.push_back(message);
        _script.chooserFolders.push_back(folder);
        _script.chooserFilters.push_back(filter);
        return testsupport::NextAnswer(_script.files, wxString());
    }
    // Takes nothing from the script and records nothing.
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }
    void SetUpPage(wxPageSetupDialogData& data) override
    {
        _script.chooserMessages.push_back("page setup");
        if (_script.setUpPage)
            _script.setUpPage(data);
    }

private:
    Script& _script;
};
} // namespace testsupport
