/*
 * Declares a panel that stands between its controls and a ToolPrintMode: handlers pass input to
 * the tool, and UpdateToolDisplay copies the tool's state into the controls. The panel itself
 * keeps a copied page view and the page range found at the last refresh. SetTool has to come
 * before UpdateToolDisplay for the display to show anything of the tool.
 */
#pragma once
// The print mode tool's panel: "Tools" (fit, set all, lock, copy and paste
// the page view, the other print tools), "Print" (the range of pages from
// the timeline's markers, Print, Save PDF, Preview) and "Modify" (the print
// colours of the field, colour all, the outline's thickness). The headers
// of "Tools" (id 0) and "Modify" (id 2) answer the halt update and Fit to
// Page, as the buttons with those ids do.

#include "core/ToolIds.h"
#include "print/PageView.h"
#include "tools/framework/ToolPanel.h"

#include <array>

// Pointers and references need no more than these declarations. PageView is held by value, so its
// header is included above.
class myPropertiesButton;
class myPropertiesButtonHalf;
class mySkinCheckBox;
class mySkinSliderHorz;
class myStaticText;
class SrdTextCtrl;
class ToolPrintMode;
class wxColourPickerCtrl;
class wxColourPickerEvent;

class ToolPMPanel : public ToolPanel
{
public:
    // The event table in the source file ties these ids to handlers, so a changed value changes
    // which control or header reaches which handler.
    static constexpr int kSetAllPageViews = 1070;
    static constexpr int kFitToPage = 2;
    // This and the next two are tool ids used as button ids; the handlers pass the same constants
    // to QueueSetTool.
    static constexpr int kTextBoxTool = toolid::kTextBoxes;
    static constexpr int kArrowTool = toolid::kArrows;
    static constexpr int kDotSheetTool = toolid::kDotSheets;
    static constexpr int kUpdateHalts = 0;

    explicit ToolPMPanel(wxWindow* parent);
    ~ToolPMPanel() override;

    // Accepts null, after which the handlers that use the tool and UpdateToolDisplay do nothing.
    // The pointer is stored, not owned, so the tool must outlive its use here.
    void SetTool(ToolPrintMode* tool);
    void UpdateToolDisplay() override;

    // Both ends are as of the last UpdateToolDisplay that had a tool, and 1 before that. Printing
    // asks the tool afresh and does not use them.
    int GetFirstPage() const { return _firstPage; }
    int GetLastPage() const { return _lastPage; }
    // Refers to the panel's own member, so it is valid only as long as the panel and changes with
    // the next copy.
    const PageView& GetCopiedView() const { return _copiedView; }

    void OnButtonSetAllPageViews(wxCommandEvent& event);
    void OnButtonFitToPage(wxCommandEvent& event);
    void OnButtonTextBoxTool(wxCommandEvent& event);
    void OnButtonArrowTool(wxCommandEvent& event);
    void OnButtonDotSheetTool(wxCommandEvent& event);
    void OnButtonUpdateHalts(wxCommandEvent& event);
    void OnButtonCopyView(wxCommandEvent& event);
    void OnButtonPasteView(wxCommandEvent& event);
    void OnCheckLockPageView(wxCommandEvent& event);
    void OnButtonPrint(wxCommandEvent& event);
    void OnButtonPrintPdf(wxCommandEvent& event);
    void OnButtonPreview(wxCommandEvent& event);
    void OnColourYardline(wxColourPickerEvent& event);
    void OnColourMajorGrid(wxColourPickerEvent& event);
    void OnColourMinorGrid(wxColourPickerEvent& event);
    void OnColourFieldNumbers(wxColourPickerEvent& event);
    void OnButtonResetColors(wxCommandEvent& event);
    void OnSliderOutlineThickness(wxCommandEvent& event);
    void OnCheckColorAll(wxCommandEvent& event);

    // The controls, for tests that press them.
    myPropertiesButton* GetFitToPageButton() const { return _fitToPage; }
    myPropertiesButton* GetSetAllButton() const { return _setAll; }
    mySkinCheckBox* GetLockCheck() const { return _lock; }
    myPropertiesButton* GetCopyViewButton() const { return _copyView; }
    myPropertiesButton* GetPasteViewButton() const { return _pasteView; }
    myPropertiesButtonHalf* GetPrintButton() const { return _print; }
    myPropertiesButtonHalf* GetSavePdfButton() const { return _savePdf; }
    myPropertiesButtonHalf* GetPreviewButton() const { return _preview; }
    SrdTextCtrl* GetPageRangeText() const { return _pageRange; }
    myStaticText* GetBeginText() const { return _beginText; }
    myStaticText* GetEndText() const { return _endText; }
    // The index must be 0 to 3, as it is not checked: yardline, major grid, minor grid, field
    // numbers.
    wxColourPickerCtrl* GetColourPicker(int index) const { return _pickers[index]; }
    myPropertiesButton* GetResetColorsButton() const { return _resetColors; }
    mySkinCheckBox* GetColorAllCheck() const { return _colorAll; }
    mySkinSliderHorz* GetOutlineSlider() const { return _outline; }

private:
    void prv_OnColour(int id, wxColourPickerEvent& event);

    // Null until SetTool, hence the checks in the handlers.
    ToolPrintMode* _tool = nullptr;
    // Default-constructed until the first Copy View; the disabled paste button keeps that default
    // from being pasted by a click.
    PageView _copiedView;
    int _firstPage = 1;
    int _lastPage = 1;
    // Tools
    myPropertiesButton* _fitToPage = nullptr;
    // The controls are children of this panel, so wxWidgets destroys them with it and nothing here
    // deletes them.
    myPropertiesButton* _setAll = nullptr;
    mySkinCheckBox* _lock = nullptr;
    myPropertiesButton* _copyView = nullptr;
    myPropertiesButton* _pasteView = nullptr;
    myPropertiesButton* _textBoxTool = nullptr;
    myPropertiesButton* _arrowTool = nullptr;
    myPropertiesButton* _dotSheetTool = nullptr;
    // Print
    myStaticText* _beginText = nullptr;
    myStaticText* _endText = nullptr;
    SrdTextCtrl* _pageRange = nullptr;
    myPropertiesButtonHalf* _print = nullptr;
    myPropertiesButtonHalf* _savePdf = nullptr;
    myPropertiesButtonHalf* _preview = nullptr;
    // Modify
    std::array<wxColourPickerCtrl*, 4> _pickers{};
    myPropertiesButton* _resetColors = nullptr;
    mySkinCheckBox* _colorAll = nullptr;
    mySkinSliderHorz* _outline = nullptr;

    wxDECLARE_EVENT_TABLE();
};
