#pragma once
// A block of rows a tool panel plugs into its own sizer to show the span of
// sets the multi-set tools act on (the timeline's tool range): a "From:"
// row, an "Until:" row and, if asked, a row of two arrow buttons. It is no
// window: the controls belong to the panel passed in.

#include <wx/event.h>
#include <wx/string.h>

class myPropertiesButtonHalf;
class myStaticText;
class wxSizer;
class wxWindow;

class PlugSetDisplay : public wxEvtHandler
{
public:
    static constexpr int kPreviousButtonId = 1014;
    static constexpr int kNextButtonId = 1013;

    PlugSetDisplay() = default;
    PlugSetDisplay(wxWindow* window, wxSizer* sizer, bool withFrom, bool withUntil, bool withArrows);
    ~PlugSetDisplay() override;
    PlugSetDisplay(const PlugSetDisplay&) = delete;
    PlugSetDisplay& operator=(const PlugSetDisplay&) = delete;

    void Build(wxWindow* window, wxSizer* sizer, bool withFrom, bool withUntil, bool withArrows);
    // Writes the tool range into the set texts; the rows must be built.
    void UpdateDisplay();

    const myStaticText* GetFromSetText() const { return _fromSetText; }
    const myStaticText* GetUntilSetText() const { return _untilSetText; }

    // The texts of a range end: "Set " and the set's label, followed by the
    // subset's prefixed label when the end lies in a later subset.
    static wxString RangeEndText(int set, int subset);

private:
    myStaticText* _fromLabel = nullptr;
    myStaticText* _untilLabel = nullptr;
    myStaticText* _fromSetText = nullptr;
    myStaticText* _untilSetText = nullptr;
    myPropertiesButtonHalf* _previousButton = nullptr;
    myPropertiesButtonHalf* _nextButton = nullptr;

    void prv_AddSetRow(wxWindow* window, wxSizer* sizer, const wxString& caption, myStaticText*& label,
                       myStaticText*& setText);
    void prv_AddArrowRow(wxWindow* window, wxSizer* sizer);
    // The arrows do nothing yet: their clicks stop here.
    void prv_OnArrow(wxCommandEvent& event);
};
