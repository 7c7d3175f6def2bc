#pragma once
// Step 5, the last of the New Drill Wizard: the field. A preset, or a canvas
// file that replaces everything else, or a size (for custom fields), grid
// distances and divisions, a flooring image and a colour. Its Next button
// reads "Finish". Leaving it, in either direction, stores the choices, or
// stays when a number is not valid; a number left unreadable is corrected
// 750 ms after the last keystroke.

#include "wizard/myWizardPageSimple.h"

#include <memory>

class SrdTextCtrl;
class wxChoice;
class wxColourPickerCtrl;
class wxStaticBitmap;
class wxTimer;
class wxTimerEvent;

class WizardCanvasSize : public myWizardPageSimple
{
public:
    static constexpr int kLoadButton = 1000;
    static constexpr int kBrowseButton = 1001;
    static constexpr int kCheckTimer = 1002;
    static constexpr int kCheckMilliseconds = 750;
    static constexpr int kCustomField = 419;

    // A preset: its name (translated when shown), field type and the six
    // numbers (width, depth, major width, major depth, minor width, minor
    // depth) as the fields show them.
    struct Preset
    {
        const char* name;
        int fieldType;
        const char* values[6];
    };
    static const Preset kPresets[8];

    explicit WizardCanvasSize(wxWizard* parent);
    ~WizardCanvasSize() override;

    // Writes the six numbers into their fields (each write is a change).
    void SetSizeValues(const wxString& width, const wxString& depth, const wxString& majorWidth,
                       const wxString& majorDepth, const wxString& minorWidth, const wxString& minorDepth);

    void OnPageChanging(wxWizardEvent& event);
    void OnPresetChoice(wxCommandEvent& event);
    void OnButtonLoad(wxCommandEvent& event);
    void OnButtonBrowse(wxCommandEvent& event);
    void OnNumberText(wxCommandEvent& event);
    void OnCheckTimer(wxTimerEvent& event);

    // The correction timer; a test puts its own in place (the page becomes
    // its owner).
    wxTimer* GetCheckTimer() const { return _checkTimer.get(); }
    void SetCheckTimer(std::unique_ptr<wxTimer> timer);

    wxChoice* GetPresetChoice() const { return _presetChoice; }
    SrdTextCtrl* GetCanvasFileText() const { return _canvasFileText; }
    SrdTextCtrl* GetFloorImageText() const { return _floorImageText; }
    wxColourPickerCtrl* GetColourPicker() const { return _colourPicker; }
    // The six number fields in the order of SetSizeValues.
    SrdTextCtrl* GetNumberField(int index) const;
    int GetPresetFieldType() const { return _presetFieldType; }

private:
    SrdTextCtrl* prv_NumberField(bool distance, const wxString& value);
    myStaticText* prv_Label(const wxString& text, const wxSize& size);
    myStaticText* prv_JoiningWord(const wxString& text);

    myStaticText* _titleText = nullptr;
    SrdTextCtrl* _canvasFileText = nullptr;
    SrdTextCtrl* _widthText = nullptr;
    SrdTextCtrl* _depthText = nullptr;
    SrdTextCtrl* _majorWidthText = nullptr;
    SrdTextCtrl* _majorDepthText = nullptr;
    SrdTextCtrl* _minorWidthText = nullptr;
    SrdTextCtrl* _minorDepthText = nullptr;
    SrdTextCtrl* _floorImageText = nullptr;
    wxChoice* _presetChoice = nullptr;
    myPropertiesButtonHalf* _loadButton = nullptr;
    myPropertiesButtonHalf* _browseButton = nullptr;
    wxStaticBitmap* _divider = nullptr;
    wxColourPickerCtrl* _colourPicker = nullptr;
    std::unique_ptr<wxTimer> _checkTimer;
    int _presetFieldType = 417;

    wxDECLARE_EVENT_TABLE();
};
