#pragma once
// Prompts for fuzz targets: every question is answered with No, nothing is
// shown and no file or choice is ever picked.
#include "app/UserPrompts.h"

namespace fuzzsupport
{
class SilentPrompts : public UserPrompts
{
public:
    int Ask(const wxString&, const wxString&, long) override { return wxNO; }
    void Tell(const wxString&, const wxString&) override {}
    wxString ChooseFileToOpen(const wxString&, const wxString&, const wxString&) override { return wxString(); }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }
};
} // namespace fuzzsupport
