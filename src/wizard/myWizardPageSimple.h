#pragma once
// The base of every page of the New Drill Wizard: a page that paints the
// wizard background stretched to its size, with an instruction text at the
// bottom left and skinned Back, Next and Cancel buttons at the bottom right.
// The buttons' clicks reach the wizard (Wizard), which re-sends them as the
// toolkit's own hidden buttons.

#include "platform/SkinBackdrop.h"

#include <wx/bitmap.h>
#include <wx/wizard.h>

class myPropertiesButtonHalf;
class myStaticText;
class wxDC;
class wxPaintEvent;
class wxSizer;

class myWizardPageSimple : public wxWizardPageSimple, public SkinBackdrop
{
public:
    // The ids of the skinned buttons.
    static constexpr int kButtonNext = 5120;
    static constexpr int kButtonBack = 5121;
    static constexpr int kButtonCancel = 5124;

    myWizardPageSimple(wxWizard* parent, wxWizardPage* prev = nullptr, wxWizardPage* next = nullptr,
                       const wxBitmap& bitmap = wxNullBitmap, bool instructions = true);

    // The next page; in the New Drill Wizard the step after this page is
    // built the first time it is asked for.
    wxWizardPage* GetNext() const override;

    // Appends the instruction text and the button row to the page's main
    // sizer.
    void CreateButtons(wxSizer* mainSizer);

    virtual void DrawBackground(wxDC& dc);
    virtual void OnPaint(wxPaintEvent& event);
    // The labels and skinned buttons show the background behind them.
    void PaintBackdrop(wxDC& dc, const wxRect& area) override;

    myPropertiesButtonHalf* GetBackButton() const { return _buttonBack; }
    myPropertiesButtonHalf* GetNextButton() const { return _buttonNext; }
    myPropertiesButtonHalf* GetCancelButton() const { return _buttonCancel; }
    myStaticText* GetInstructions() const { return _instructions; }

    // The width of a step page's content.
    static constexpr int kPageWidth = 613;

protected:
    // Sets the instruction text and wraps it to the instruction width.
    void SetInstructions(const wxString& text);
    // The page's heading: as wide as the page, centred, in a 24-pixel bold
    // italic sans-serif font.
    myStaticText* CreateTitle(const wxString& text);
    // The pages' 11-pixel bold sans-serif font, underlined for headings.
    static wxFont LabelFont(bool underlined = false);

    // Set by CreateButtons, or by a page that makes its own closing button.
    myPropertiesButtonHalf* _buttonBack = nullptr;
    myPropertiesButtonHalf* _buttonNext = nullptr;
    myPropertiesButtonHalf* _buttonCancel = nullptr;
    // Null on a page built without instructions.
    myStaticText* _instructions = nullptr;

private:
    void OnPaintEvent(wxPaintEvent& event) { OnPaint(event); }

    wxDECLARE_EVENT_TABLE();
};
