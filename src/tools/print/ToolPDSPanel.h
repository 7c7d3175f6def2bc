#pragma once
// The dot sheet tool's panel: "View" (the preview page, the font size, the
// format and the options of what a sheet shows), "Print" (the range of sets
// from the timeline's markers, the performers to print, Print, Save PDF and
// Preview) and "Grid Names" (the 24 direction labels the sheets print). It
// owns the dot sheet printout and pushes an event handler onto the
// printed-page view that paints a page of the sheets there and keeps the
// view's own mouse and keys from it while the panel lives. Options and
// grid names are saved at once, a typed name at every keystroke.

#include "core/DrillTime.h"
#include "tools/framework/ToolPanel.h"

#include <array>
#include <functional>

class DrillPanel;
class mySkinCheckBox;
class mySkinSliderHorz;
class mySpinCtrl;
class myStaticText;
class PrintoutDotSheet;
class SrdTextCtrl;
class ToolPrintDotSheet;
class wxChoice;
class wxSpinEvent;

class ToolPDSPanel : public ToolPanel
{
public:
    static constexpr int kPageSpin = 10000;
    static constexpr int kFontSizeSpin = 10001;
    static constexpr int kFirstGridName = 10003;
    static constexpr int kGridNames = 24;

    // Paints a page of the dot sheets on the printed-page view and takes
    // its mouse and keys while pushed onto it.
    class DotSheetEventHandler : public wxEvtHandler
    {
    public:
        DotSheetEventHandler(DrillPanel* window, PrintoutDotSheet* printout) : _window(window), _printout(printout) {}

        void SetPage(int page) { _page = page; }
        int GetPage() const { return _page; }
        void OnRightDown(wxMouseEvent& event);
        void OnPaint(wxPaintEvent& event);
        // Takes the view's own mouse and keys away from it.
        void OnIgnoreMouse(wxMouseEvent& event);
        void OnIgnoreKey(wxKeyEvent& event);

    private:
        DrillPanel* _window;
        PrintoutDotSheet* _printout;
        int _page = 1;

        wxDECLARE_EVENT_TABLE();
    };

    ToolPDSPanel(wxWindow* parent, DrillPanel* page);
    ~ToolPDSPanel() override;

    void SetTool(ToolPrintDotSheet* tool);
    void UpdateToolDisplay() override;
    // The printout's font size and page count brought up to date.
    void RefreshPages();

    // Output (print, PDF, preview).
    bool ConfirmOutput(bool print);
    void OnButtonPrint(wxCommandEvent& event);
    void OnButtonSavePdf(wxCommandEvent& event);
    void OnButtonPreview(wxCommandEvent& event);

    void OnSpinPage(wxSpinEvent& event);
    void OnSliderPage(wxCommandEvent& event);
    void OnSpinFontSize(wxSpinEvent& event);
    void OnSliderFontSize(wxCommandEvent& event);
    void OnChoiceFormat(wxCommandEvent& event);
    void OnChoicePerformers(wxCommandEvent& event);
    void OnCheckAllBlack(wxCommandEvent& event);
    void OnCheckRealNames(wxCommandEvent& event);
    void OnCheckMergeSubsetHalts(wxCommandEvent& event);
    void OnCheckStepSize(wxCommandEvent& event);
    void OnCheckColloquialStepSize(wxCommandEvent& event);
    void OnCheckExpressiveStepSize(wxCommandEvent& event);
    void OnCheckRehearsalMark(wxCommandEvent& event);
    void OnCheckMeasures(wxCommandEvent& event);
    void OnCheckCountsOut(wxCommandEvent& event);
    void OnCheckDotfolioFormat(wxCommandEvent& event);
    void OnCheckShortGridNames(wxCommandEvent& event);
    void OnButtonResetGridNames(wxCommandEvent& event);
    void OnGridNameText(wxCommandEvent& event);

    // For tests.
    PrintoutDotSheet* GetPrintout() const { return _printout; }
    DotSheetEventHandler* GetEventHandlerOfPage() const { return _eventHandler; }
    int GetCurrentPage() const { return _currentPage; }
    int GetLastPage() const { return _lastPage; }
    int GetFontSize() const { return _fontSize; }
    mySpinCtrl* GetPageSpin() const { return _pageSpin; }
    myStaticText* GetPageCountText() const { return _pageCount; }
    mySkinSliderHorz* GetPageSlider() const { return _pageSlider; }
    mySpinCtrl* GetFontSpin() const { return _fontSpin; }
    mySkinSliderHorz* GetFontSlider() const { return _fontSlider; }
    wxChoice* GetFormatChoice() const { return _format; }
    wxChoice* GetPerformersChoice() const { return _performers; }
    mySkinCheckBox* GetStepSizeCheck() const { return _stepSize; }
    mySkinCheckBox* GetColloquialCheck() const { return _colloquial; }
    mySkinCheckBox* GetExpressiveCheck() const { return _expressive; }
    mySkinCheckBox* GetShortFormsCheck() const { return _shortForms; }
    SrdTextCtrl* GetGridNameText(int index) const { return _gridNameTexts[index]; }
    myStaticText* GetBeginText() const { return _beginText; }
    myStaticText* GetEndText() const { return _endText; }
    wxWindow* GetSavePdfButton() const { return _savePdf; }

private:
    void prv_BuildView();
    void prv_BuildPrint();
    void prv_BuildGridNames();
    void prv_OnCheck(mySkinCheckBox* box, const std::function<void(bool)>& store);
    void prv_SetFontSize(int size);
    void prv_FitPageControls();
    void prv_ShowPage(int page);
    void prv_SaveSettings();
    void prv_OnPageDestroyed(wxWindowDestroyEvent& event);

    PrintoutDotSheet* _printout = nullptr;
    DotSheetEventHandler* _eventHandler = nullptr;
    DrillPanel* _page;
    ToolPrintDotSheet* _tool = nullptr;
    int _fontSize = 12;
    int _firstPage = 1;
    int _lastPage = 1;
    int _firstPageToPrint = 1;
    int _lastPageToPrint = 1;
    DrillTime _begin{1, 0, 0};
    DrillTime _end{1, 0, 0};
    int _currentPage = 1;
    mySpinCtrl* _pageSpin = nullptr;
    myStaticText* _pageCount = nullptr;
    mySkinSliderHorz* _pageSlider = nullptr;
    mySpinCtrl* _fontSpin = nullptr;
    mySkinSliderHorz* _fontSlider = nullptr;
    mySkinCheckBox* _merge = nullptr;
    mySkinCheckBox* _allBlack = nullptr;
    mySkinCheckBox* _realNames = nullptr;
    mySkinCheckBox* _stepSize = nullptr;
    mySkinCheckBox* _colloquial = nullptr;
    mySkinCheckBox* _expressive = nullptr;
    mySkinCheckBox* _countsOut = nullptr;
    mySkinCheckBox* _rehearsalMark = nullptr;
    mySkinCheckBox* _measures = nullptr;
    myStaticText* _beginText = nullptr;
    myStaticText* _endText = nullptr;
    wxWindow* _print = nullptr;
    wxWindow* _savePdf = nullptr;
    wxWindow* _preview = nullptr;
    wxWindow* _resetGridNames = nullptr;
    mySkinCheckBox* _shortForms = nullptr;
    mySkinCheckBox* _dotfolio = nullptr;
    std::array<myStaticText*, kGridNames> _gridNameLabels{};
    std::array<SrdTextCtrl*, kGridNames> _gridNameTexts{};
    std::array<wxString*, kGridNames> _gridNameValues{};
    wxChoice* _format = nullptr;
    wxChoice* _performers = nullptr;

    wxDECLARE_EVENT_TABLE();
};
