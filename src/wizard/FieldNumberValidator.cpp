/*
 * Guards a number field at two moments: OnChar filters keys as they are typed, and Validate judges
 * the finished text. The filter sees one key at a time, so it lets 1.2.3 through, and Validate
 * then refuses it. The parsing is left to NewDrillWizardSelections, whose StoreField reads the
 * same texts with the same functions.
 */
#include "wizard/FieldNumberValidator.h"

#include "app/UserPrompts.h"
#include "core/SeamSlot.h"
#include "wizard/NewDrillWizardSelections.h"

#include <wx/textentry.h>
#include <wx/translation.h>
#include <wx/window.h>

#include <climits>

// clang-format off
wxBEGIN_EVENT_TABLE(FieldNumberValidator, wxValidator)
    EVT_CHAR(FieldNumberValidator::OnChar)
wxEND_EVENT_TABLE()
// clang-format on

FieldNumberValidator::FieldNumberValidator(Kind kind) : _kind(kind)
{
}

FieldNumberValidator::FieldNumberValidator(const FieldNumberValidator& other) : wxValidator(), _kind(other._kind)
{
    // The base starts out default-constructed above, so its own state has to come over through
    // Copy; Clone depends on this.
    Copy(other);
}

bool FieldNumberValidator::IsAcceptable(Kind kind, const wxString& text)
{
    if (kind == Kind::Distance)
    {
        double value = 0;
        return NewDrillWizardSelections::ReadDistance(text, value) && value >= kMinDistance;
    }
    long value = 0;
    // Where long has 64 bits, 3000000000 parses but is refused here, since the divisions end up in
    // an int.
    return NewDrillWizardSelections::ReadDivisions(text, value) && value >= 1 && value <= INT_MAX;
}

bool FieldNumberValidator::AcceptsCharacter(Kind kind, int key)
{
    // Editing and moving keys pass; of the printable ones only the number's.
    if (key < WXK_SPACE || key == WXK_DELETE || key >= WXK_START)
        return true;
    return (key >= '0' && key <= '9') || (kind == Kind::Distance && key == '.');
}

void FieldNumberValidator::OnChar(wxKeyEvent& event)
{
    // Skip hands the key on to the control; without it the character is dropped.
    if (AcceptsCharacter(_kind, event.GetKeyCode()))
        event.Skip();
}

bool FieldNumberValidator::Validate(wxWindow*)
{
    wxWindow* window = GetWindow();
    auto* entry = dynamic_cast<wxTextEntry*>(window);
    // A disabled field passes unread, so it cannot hold up the page.
    if (!entry || !window->IsEnabled() || IsAcceptable(_kind, entry->GetValue()))
        return true;
    const wxString message = _kind == Kind::Distance
                                 ? wxString::Format(_("\"%s\" is not a distance of at least %g feet."),
                                                    entry->GetValue(), kMinDistance)
                                 : wxString::Format(_("\"%s\" is not a whole number of divisions of at least 1."),
                                                    entry->GetValue());
    SeamSlot<UserPrompts>::Get().Ask(message, _("Validation conflict"), wxOK | wxICON_EXCLAMATION);
    window->SetFocus();
    return false;
}
