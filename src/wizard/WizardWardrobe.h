#pragma once
// Step 4 of the New Drill Wizard: a uniform for each section, chosen from
// the uniforms of the section's figure, with a preview of the chosen one.
// Apply dresses the selected section, Apply To All every section of the same
// figure; the choice goes into the sections at once.

#include "wizard/myWizardPageSimple.h"

struct SectionSelection;
class Uniform;
class myPropertiesButton;
class wxListBox;
class wxStaticBitmap;

class WizardWardrobe : public myWizardPageSimple
{
public:
    static constexpr int kApplyButton = 0;
    static constexpr int kApplyToAllButton = 1;
    static constexpr int kUniformList = 2;
    static constexpr int kSectionList = 3;
    static constexpr int kPreviewWidth = 125;
    static constexpr int kPreviewHeight = 225;

    explicit WizardWardrobe(wxWizard* parent);

    void FillSectionList();
    void UpdateSectionRow(int row);
    void FillUniformList();

    void OnListBoxSection(wxCommandEvent& event);
    void OnListBoxUniform(wxCommandEvent& event);
    void OnButtonApply(wxCommandEvent& event);
    void OnButtonApplyToAll(wxCommandEvent& event);
    void OnPageChanged(wxWizardEvent& event);

    wxListBox* GetSectionList() const { return _sectionList; }
    wxListBox* GetUniformList() const { return _uniformList; }
    wxStaticBitmap* GetPreview() const { return _preview; }
    // The uniform of a row of the uniform list; null outside the list.
    const Uniform* GetListedUniform(int row) const;
    // The preview shown last, for checks: its file, or empty for none.
    const wxString& GetPreviewFile() const { return _previewFile; }

private:
    // Shows the image of the file, scaled to the preview's size; an image
    // that cannot be read shows none.
    void prv_ShowPreview(const wxString& file);
    // Gives the section the uniform of the selected uniform row.
    static void prv_Dress(SectionSelection& section, const Uniform& uniform);

    myStaticText* _titleText = nullptr;
    myStaticText* _performersLabel = nullptr;
    myStaticText* _attireLabel = nullptr;
    wxListBox* _sectionList = nullptr;
    wxListBox* _uniformList = nullptr;
    wxStaticBitmap* _preview = nullptr;
    myPropertiesButton* _applyButton = nullptr;
    myPropertiesButton* _applyToAllButton = nullptr;
    wxString _previewFile;

    wxDECLARE_EVENT_TABLE();
};
