#pragma once
// What the whole-number and the decimal spin control share: a text field
// beside two stacked skinned buttons, stepping by one per press or wheel
// event, and typed text taken over on Enter or after a pause of 650 ms.
// Every accepted change sends wxEVT_SPINCTRL with the control's id, at once;
// receivers read the control's value. The field losing the focus takes its
// text as Enter does. Text that is not taken gives way to the value in force
// on Enter and when the field loses the focus. A control
// made with wxTE_PROCESS_ENTER also sends wxEVT_TEXT_ENTER with its id on
// Enter, after the commit. The subclass says how the value is written and
// read and where the spin event goes.

#include "app/SrdTextCtrl.h"
#include "platform/InterfaceBitmaps.h"
#include "platform/wxSkinButton.h"
#include "tools/framework/SpinStepping.h"

#include <wx/log.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/timer.h>

template <typename T>
class SpinControl : public wxPanel
{
public:
    static constexpr int kCommitDelayMs = 650;
    static constexpr int kTimerId = 2;

    T GetValue() const { return _value; }
    // Stores and shows the value without an event; no clamping.
    void SetValue(T value)
    {
        _value = value;
        _text->ChangeValue(Format(value));
        prv_StartTimer();
    }
    void SetMin(T min) { _min = min; }
    void SetMax(T max) { _max = max; }
    void SetRange(T min, T max)
    {
        _min = min;
        _max = max;
    }
    T GetMin() const { return _min; }
    T GetMax() const { return _max; }

    SrdTextCtrl* GetTextCtrl() const { return _text; }
    wxSkinButton* GetUpButton() const { return _up; }
    wxSkinButton* GetDownButton() const { return _down; }
    wxTimer& GetCommitTimer() { return _timer; }

    // The handlers, reachable for the control's own bindings.
    void OnButtonUp(wxCommandEvent&) { prv_Step(SpinStepping::Up(_value, _min, _max, prv_Wraps()), "OnButtonUp"); }
    void OnButtonDown(wxCommandEvent&)
    {
        prv_Step(SpinStepping::Down(_value, _min, _max, prv_Wraps()), "OnButtonDown");
    }
    void OnMouseWheel(wxMouseEvent& event)
    {
        prv_Step(SpinStepping::Wheel(_value, event.GetWheelRotation(), _min, _max, prv_Wraps()), "OnMouseWheel");
    }
    void OnText(wxCommandEvent&) { prv_StartTimer(); }
    void OnTextEnter(wxCommandEvent&)
    {
        if (prv_Commit(prv_Read(_text->GetValue(), true)))
            AfterEnter();
        else
            prv_ShowValue();
        if (HasFlag(wxTE_PROCESS_ENTER))
        {
            wxCommandEvent entered(wxEVT_TEXT_ENTER, GetId());
            entered.SetEventObject(this);
            GetEventHandler()->ProcessEvent(entered);
        }
    }
    // Leaving the field (Tab, a click elsewhere) takes the typed text as
    // Enter does, at once: the next field, or a button that reads the value,
    // must not meet the value the text replaced. Text that is not a number
    // gives way to the value in force.
    void OnTextKillFocus(wxFocusEvent& event)
    {
        _timer.Stop();
        if (!prv_Commit(prv_Read(_text->GetValue(), true)))
            prv_ShowValue();
        event.Skip();
    }
    void OnTimer(wxTimerEvent&) { prv_Commit(prv_Read(_text->GetValue(), false)); }
    // Takes over what was typed and not yet taken, at once: a button that
    // reads the value may be clicked before typing has paused long enough.
    void CommitTyping()
    {
        _timer.Stop();
        prv_Commit(prv_Read(_text->GetValue(), false));
    }

protected:
    SpinControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                const wxString& name, int buttonHeight)
        : wxPanel(parent, id, pos, size, style, name), _timer(this, kTimerId)
    {
        InheritAttributes();
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        const int width = size.x > 20 ? size.x - 20 : -1;
        _text = new SrdTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(width, 19),
                                wxTE_PROCESS_ENTER, wxDefaultValidator, "text");
        row->Add(_text, 1, wxEXPAND, 0);
        auto* buttons = new wxBoxSizer(wxVERTICAL);
        const InterfaceBitmaps* images = InterfaceBitmaps::GetInstance();
        _up = prv_MakeButton(0, buttonHeight, images->_spinUp);
        _down = prv_MakeButton(1, buttonHeight, images->_spinDown);
        buttons->Add(_up, 0, wxALL, 0);
        buttons->Add(_down, 0, 0);
        row->Add(buttons, 0, wxFIXED_MINSIZE);
        SetSizer(row);
        Layout();
    }

    // Binds the handlers; after the first SetValue, so the initial value
    // does not start the commit timer.
    void BindHandlers()
    {
        _up->Bind(wxEVT_BUTTON, &SpinControl::OnButtonUp, this);
        _down->Bind(wxEVT_BUTTON, &SpinControl::OnButtonDown, this);
        _text->Bind(wxEVT_MOUSEWHEEL, &SpinControl::OnMouseWheel, this);
        _text->Bind(wxEVT_TEXT_ENTER, &SpinControl::OnTextEnter, this);
        _text->Bind(wxEVT_TEXT, &SpinControl::OnText, this);
        _text->Bind(wxEVT_KILL_FOCUS, &SpinControl::OnTextKillFocus, this);
        Bind(wxEVT_TIMER, &SpinControl::OnTimer, this, kTimerId);
        _bound = true;
    }

    ~SpinControl() override
    {
        if (_bound)
        {
            _up->Unbind(wxEVT_BUTTON, &SpinControl::OnButtonUp, this);
            _down->Unbind(wxEVT_BUTTON, &SpinControl::OnButtonDown, this);
            _text->Unbind(wxEVT_MOUSEWHEEL, &SpinControl::OnMouseWheel, this);
            _text->Unbind(wxEVT_TEXT_ENTER, &SpinControl::OnTextEnter, this);
            _text->Unbind(wxEVT_TEXT, &SpinControl::OnText, this);
            _text->Unbind(wxEVT_KILL_FOCUS, &SpinControl::OnTextKillFocus, this);
        }
        _timer.Stop();
    }

    virtual wxString Format(T value) const = 0;
    // Reads the field on Enter and on the timer; false when it is not a
    // number.
    virtual bool ParseEnter(const wxString& text, T& value) const = 0;
    virtual bool ParseTimer(const wxString& text, T& value) const = 0;
    virtual void SendSpinEvent(wxSpinEvent& event) = 0;
    // After a step: the class's log line for the handler.
    virtual const char* ClassName() const = 0;
    // After a change committed by Enter.
    virtual void AfterEnter() {}

private:
    struct Parsed
    {
        bool ok;
        T value;
    };
    Parsed prv_Read(const wxString& text, bool enter) const
    {
        Parsed parsed{false, T()};
        parsed.ok = enter ? ParseEnter(text, parsed.value) : ParseTimer(text, parsed.value);
        return parsed;
    }

    wxSkinButton* prv_MakeButton(wxWindowID id, int height, const std::array<wxImage, 4>& images)
    {
        auto* button = new wxSkinButton(this, id, wxEmptyString, wxDefaultPosition, wxSize(20, height), 0,
                                        "wxSkinButton");
        button->SetNormalImage(images[0]);
        button->SetPressedImage(images[1]);
        button->SetOverImage(images[2]);
        button->SetDisabledImage(images[3]);
        button->SetShape(images[0]);
        button->SetMinSize(wxSize(20, height));
        return button;
    }

    bool prv_Wraps() const { return HasFlag(wxSP_WRAP); }

    void prv_StartTimer()
    {
        if (_bound)
            _timer.StartOnce(kCommitDelayMs);
    }

    void prv_Send()
    {
        wxSpinEvent event(wxEVT_SPINCTRL, GetId());
        SendSpinEvent(event);
    }

    void prv_Step(SpinResult<T> result, const char* handler)
    {
        _value = result.value;
        if (result.send)
            prv_Send();
        _text->ChangeValue(Format(_value));
        prv_StartTimer();
        wxLogStatus("%s::%s SetFocus()", ClassName(), handler);
        _text->SetFocus();
    }

    void prv_ShowValue()
    {
        if (_text->GetValue() != Format(_value))
            _text->ChangeValue(Format(_value));
    }

    // Takes a number read from the field; true when it changed the value.
    bool prv_Commit(const Parsed& parsed)
    {
        // The control's own text for its value commits nothing, so a value
        // set from code is never rounded to what the field shows.
        if (!parsed.ok || _text->GetValue() == Format(_value))
            return false;
        const SpinResult<T> result = SpinStepping::Commit(parsed.value, _value, _min, _max);
        if (!result.send)
            return false;
        _value = result.value;
        prv_Send();
        _text->ChangeValue(Format(_value));
        return true;
    }

    T _min = T();
    T _max = T();
    T _value = T();
    SrdTextCtrl* _text = nullptr;
    wxSkinButton* _up = nullptr;
    wxSkinButton* _down = nullptr;
    wxTimer _timer;
    bool _bound = false;
};
