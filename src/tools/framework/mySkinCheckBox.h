#pragma once
// A skinned check box with its label: not a window but a horizontal sizer
// that holds the box and a transparent label made on the given parent (the
// parent owns both). Handlers bound through it go to the box, so they see
// the box's id; a click on the label does not toggle the box.

#include <wx/sizer.h>

class myStaticText;
class wxSkinCheckBox;

class mySkinCheckBox : public wxBoxSizer
{
public:
    mySkinCheckBox(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0, const wxString& name = "wxSkinCheckBox");

    template <typename EventTag, typename Functor>
    void Bind(const EventTag& eventType, Functor functor)
    {
        prv_Box()->Bind(eventType, functor);
    }
    template <typename EventTag, typename Class, typename EventArg, typename EventHandler>
    void Bind(const EventTag& eventType, void (Class::*method)(EventArg&), EventHandler* handler)
    {
        prv_Box()->Bind(eventType, method, handler);
    }
    template <typename EventTag, typename Class, typename EventArg, typename EventHandler>
    bool Unbind(const EventTag& eventType, void (Class::*method)(EventArg&), EventHandler* handler)
    {
        return prv_Box()->Unbind(eventType, method, handler);
    }

    bool GetValue() const;
    // Sends no event.
    void SetValue(bool value);
    void SetLabel(const wxString& label);
    void Enable(bool enable);
    void DisableParts() { Enable(false); }

    wxSkinCheckBox* GetCheckBox() const { return _box; }
    myStaticText* GetLabelText() const { return _label; }

private:
    wxEvtHandler* prv_Box() const;

    wxSkinCheckBox* _box;
    myStaticText* _label;
};
