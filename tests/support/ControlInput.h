#pragma once
// A user's clicks and choices on the program's controls, sent as the
// controls themselves send them.

#include <gtest/gtest.h>

#include <wx/ctrlsub.h>
#include <wx/event.h>
#include <wx/listbox.h>
#include <wx/window.h>

namespace testsupport
{
// The click of a button, as the button sends it (no mouse involved).
inline void PressButton(wxWindow* button)
{
    ASSERT_NE(button, nullptr);
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

// The entry of a choice or a list at `index`, chosen.
inline void ChooseAt(wxControlWithItems* choice, int index)
{
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(index >= 0 && index < static_cast<int>(choice->GetCount())) << index;
    choice->SetSelection(index);
    wxCommandEvent chosen(choice->IsKindOf(wxCLASSINFO(wxListBox)) ? wxEVT_LISTBOX : wxEVT_CHOICE, choice->GetId());
    chosen.SetEventObject(choice);
    chosen.SetInt(index);
    chosen.SetString(choice->GetString(index));
    choice->GetEventHandler()->ProcessEvent(chosen);
}

// The entry of a choice or a list named exactly `text`, chosen.
inline void Choose(wxControlWithItems* choice, const wxString& text)
{
    ASSERT_NE(choice, nullptr);
    const int index = choice->FindString(text, true);
    ASSERT_NE(index, wxNOT_FOUND) << text;
    ChooseAt(choice, index);
}
} // namespace testsupport
