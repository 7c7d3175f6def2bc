#pragma once
// The equipment editors' prompts in tests: questions answered from a queue
// (Cancel once it runs out), file and folder choosers from theirs (cancelled
// once they run out), and every message recorded.

#include "app/UserPrompts.h"
#include "support/NextAnswer.h"

#include <wx/defs.h>

#include <deque>
#include <vector>

namespace editortest
{
class EditorPrompts : public UserPrompts
{
public:
    int Ask(const wxString& message, const wxString& caption, long style) override
    {
        asked.push_back(message);
        captions.push_back(caption);
        if (style & wxCANCEL || style & wxNO)
            return testsupport::NextAnswer(answers, wxCANCEL);
        return wxOK;
    }
    void Tell(const wxString& message, const wxString&) override { asked.push_back(message); }
    wxString ChooseFileToOpen(const wxString&, const wxString& folder, const wxString&) override
    {
        chooserFolders.push_back(folder);
        return testsupport::NextAnswer(files, wxString());
    }
    wxString ChooseFolder(const wxString&, const wxString&) override { return testsupport::NextAnswer(folders, wxString()); }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }

    // The message asked last; empty when none was.
    wxString Last() const { return asked.empty() ? wxString() : asked.back(); }

    std::deque<int> answers;
    std::deque<wxString> files;
    std::deque<wxString> folders;
    std::vector<wxString> asked;
    std::vector<wxString> captions;
    std::vector<wxString> chooserFolders;
};
} // namespace editortest
