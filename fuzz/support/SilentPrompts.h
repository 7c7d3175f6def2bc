#pragma once
// Prompts for fuzz targets: every question is answered with No, nothing is
// shown and no file or choice is ever picked. The last question asked is
// kept, for the targets that look at what the program said.
#include "app/UserPrompts.h"

namespace fuzzsupport
{
class SilentPrompts : public UserPrompts
{
public:
    int Ask(const wxString& message, const wxString&, long) override
    {
        LastAsked() = message;
        return wxNO;
    }
    static wxString& LastAsked()
    {
        static wxString asked;
        return asked;
    }
    void Tell(const wxString&, const wxString&) override {}
    wxString ChooseFileToOpen(const wxString&, const wxString&, const wxString&) override { return wxString(); }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }
};
} // namespace fuzzsupport
