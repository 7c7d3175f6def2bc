#pragma once
// The export dialog: the user checks which parts of the current production go
// into a shared show archive (the production itself, its canvas, the props
// of performers, the flags and drum sets in use, the music file, the loaded
// uniforms), reads what each part is, and exports.

#include "files/ExportItem.h"
#include "platform/SkinBackdrop.h"

#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <vector>

class DrillFrame;
class ProductionInfo;
class ShowArchiveWriter;
class myPropertiesButtonHalf;
class myStaticText;
class wxCheckListBox;

class DialogExport : public wxDialog, public SkinBackdrop
{
public:
    DialogExport(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position, const wxSize& size,
                 long style);
    ~DialogExport() override;

    // Builds the items and the check-list lines from the document.
    void PopulateCheckList();
    // The background bitmap for the client size.
    void LoadBackground();

    const std::vector<ExportItem>& GetItems() const { return _items; }
    wxCheckListBox* GetCheckList() const { return _checkList; }
    const wxString& GetDescription() const;

    // Writes the checked lines into the archive at the path (with nothing
    // checked, an archive without entries); false, with the user told why,
    // when the archive could not be completed. With the production, the
    // drill is opened again from its file before the archive is put in
    // place: when it does not open, no archive is written and the open
    // production keeps its files' paths.
    bool ExportTo(const wxString& path);
    // Adds the checked lines to the archive; true.
    bool Export(ShowArchiveWriter& writer);

    void OnItemSelected(wxCommandEvent& event);
    void OnSelectAll(wxCommandEvent& event);
    void OnSelectNone(wxCommandEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);

    // The background strip behind the skinned buttons and labels.
    void PaintBackdrop(wxDC& dc, const wxRect& area) override;

private:
    void OnEraseBackground(wxEraseEvent& event);
    void OnPaint(wxPaintEvent& event);
    // Escape closes the dialog as Cancel does; Enter presses Export!.
    void OnCharHook(wxKeyEvent& event);
    void prv_Add(int kind, const wxString& value, const wxString& label, int index = 0);
    bool prv_ExportWithProduction(const wxString& path, DrillFrame& frame, ProductionInfo& show);
    // Tells the user when the archive was not written; the outcome.
    static bool prv_Written(bool written, const wxString& path);
    void prv_Finish();

    std::vector<ExportItem> _items;
    bool _includeDrill = false;
    wxString _showFileName;
    wxString _drillFileName;
    wxBitmap _background;
    wxCheckListBox* _checkList = nullptr;
    myStaticText* _description = nullptr;
    myPropertiesButtonHalf* _export = nullptr;
    wxString _descriptionText;

    wxDECLARE_EVENT_TABLE();
};
