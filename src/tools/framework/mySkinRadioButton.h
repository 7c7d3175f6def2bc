#pragma once
// A skinned radio button with its label, as mySkinCheckBox: a sizer holding
// the button and a transparent label made on the parent. SetValue(true)
// clears the rest of the button's group and sends nothing.

#include <wx/sizer.h>

class myStaticText;
class wxSkinRadiobutton;

class mySkinRadioButton : public wxBoxSizer
{
public:
    mySkinRadioButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                      const wxSize& size = wxDefaultSize, long style = 0,
                      const wxString& name = "wxSkinRadiobutton");

    template <typename EventTag, typename Functor>
    void Bind(const EventTag& eventType, Functor functor)
    {
        prv_Button()->Bind(eventType, functor);
    }
    template <typename EventTag, typename Class, typename EventArg, typename EventHandler>
    void Bind(const EventTag& eventType, void (Class::*method)(EventArg&), EventHandler* handler)
    {
        prv_Button()->Bind(eventType, method, handler);
    }
    template <typename EventTag, typename Class, typename EventArg, typename EventHandler>
    bool Unbind(const EventTag& eventType, void (Class::*method)(EventArg&), EventHandler* handler)
    {
        return prv_Button()->Unbind(eventType, method, handler);
    }

    bool GetValue() const;
    void SetValue(bool value);
    void Enable(bool enable);
    // The button alone; its label keeps its state.
    void DisableButton() { EnableButton(false); }
    void EnableButton(bool enable);

    wxSkinRadiobutton* GetRadioButton() const { return _button; }
    myStaticText* GetLabelText() const { return _label; }

private:
    wxEvtHandler* prv_Button() const;

    wxSkinRadiobutton* _button;
    myStaticText* _label;
};
