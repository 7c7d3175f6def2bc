/*
 * Builds a question dialog whose three buttons share one handler. The id of the pressed button
 * becomes the dialog's result, so the buttons need distinct ids and the handler needs no case for
 * each. The lists in the constructor and destructor must name the same buttons, so that what is
 * bound is also unbound.
 */
#include "frame/DialogOverwrite.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

DialogOverwrite::DialogOverwrite(wxWindow* parent, const wxString& message, wxWindowID id, const wxString& title,
                                 long style, const wxPoint& position, const wxSize& size)
    : wxDialog(parent, id, title, position, size, style, "dialog")
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* warning = new wxStaticText(this, wxID_ANY, _("Warning!"));
    warning->Wrap(-1);
    column->Add(warning, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    column->Add(0, 20, 0, wxALL, 5);
    auto* text = new wxStaticText(this, wxID_ANY, message, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE_HORIZONTAL);
    text->Wrap(-1);
    column->Add(text, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, 5);
    // The empty stretching item takes any spare height, which keeps the buttons at the bottom
    // edge.
    column->Add(0, 0, 1, wxEXPAND, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    _yes = new wxButton(this, kYes, _("Yes"));
    _no = new wxButton(this, kNo, _("No"));
    _yesToAll = new wxButton(this, kYesToAll, _("Yes To All"));
    for (wxButton* button : {_yes, _no, _yesToAll})
    {
        buttons->Add(button, 0, wxALL, 5);
        button->Bind(wxEVT_BUTTON, &DialogOverwrite::prv_OnButton, this);
    }
    column->Add(buttons, 0, wxALIGN_CENTER_HORIZONTAL, 5);
    SetSizer(column);
    Layout();
    // Fit replaces the size passed to the constructor, so centring has to come after it.
    column->Fit(this);
    Centre(wxBOTH);
}

DialogOverwrite::~DialogOverwrite()
{
    // The buttons are child windows that the base class destroys after this body, so the pointers
    // still hold here.
    for (wxButton* button : {_yes, _no, _yesToAll})
        button->Unbind(wxEVT_BUTTON, &DialogOverwrite::prv_OnButton, this);
}

void DialogOverwrite::prv_OnButton(wxCommandEvent& event)
{
    // The button's id is the answer.
    if (IsModal())
        EndModal(event.GetId());
    else
        SetReturnCode(event.GetId());
}
