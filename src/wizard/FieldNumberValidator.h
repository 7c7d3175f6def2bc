#pragma once
// The validator of the field page's number fields: a distance in feet (at
// least 0.1, a point for decimals) or a whole number of grid divisions (1 or
// more). Typing admits only digits, and the point in a distance; the check
// before the wizard changes the page reads the text the same way whatever
// the language, as the page itself does, and tells the user through the
// prompt seam when it refuses.

#include <wx/validate.h>

class wxKeyEvent;

class FieldNumberValidator : public wxValidator
{
public:
    enum class Kind
    {
        Distance,
        Divisions
    };
    static constexpr double kMinDistance = 0.1;

    explicit FieldNumberValidator(Kind kind);
    FieldNumberValidator(const FieldNumberValidator& other);

    wxObject* Clone() const override { return new FieldNumberValidator(*this); }
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override { return true; }
    bool TransferFromWindow() override { return true; }

    // Whether the text holds an acceptable value of the kind.
    static bool IsAcceptable(Kind kind, const wxString& text);
    // Whether typing the character is let through.
    static bool AcceptsCharacter(Kind kind, int key);

private:
    void OnChar(wxKeyEvent& event);

    Kind _kind;

    wxDECLARE_EVENT_TABLE();
};
