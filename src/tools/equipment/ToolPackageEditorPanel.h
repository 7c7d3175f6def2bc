#pragma once
// The part the drum set and flag editor panels share: the "General" section
// with New, Delete, Import, Export, Save and Save As, the list of registered
// items, the name and creator entries with their prompt and warning, and
// Accept and Cancel; its handlers forward to the editor's commands
// (PackageEditor), and its display follows the editor's session. The
// subclass adds its edit sections and tells which of them the name entry
// disables.

#include "tools/equipment/PackageEditor.h"
#include "tools/framework/ToolPanelEditor.h"

class SrdTextCtrl;
class myPropertiesButtonHalf;
class myStaticText;
class wxCloseEvent;
class wxCommandEvent;
class wxListBox;

class ToolPackageEditorPanel : public ToolPanelEditor
{
public:
    // The translated texts of the section for one kind of item.
    struct Labels
    {
        wxString list;
        wxString name;
        wxString creator;
        // The three lines of the bold prompt, after its "*".
        wxString promptLines[3];
        // The three lines of the red warning.
        wxString warningLines[3];
    };

    ~ToolPackageEditorPanel() override;

    // Until the panel's close was accepted, it has its editor.
    bool HasEditor() const { return _editor != nullptr; }
    // Shows the edited item, unless the name entry is open.
    void UpdateToolDisplay() override;
    // Enables, shows and hides the controls as the editor's state and the
    // item's editable flag allow (the name entry, its warning, Accept).
    void UpdateEditableState();

    wxString GetEditedItemName() const override;
    bool WriteRecoveryCopy(const wxString& folder) override;
    bool OpenRecoveryCopy(const wxString& folder) override;

    myPropertiesButtonHalf* GetNewButton() const { return buttonNew; }
    myPropertiesButtonHalf* GetDeleteButton() const { return buttonDelete; }
    myPropertiesButtonHalf* GetImportButton() const { return buttonImport; }
    myPropertiesButtonHalf* GetExportButton() const { return buttonExport; }
    myPropertiesButtonHalf* GetSaveButton() const { return buttonSave; }
    myPropertiesButtonHalf* GetSaveAsButton() const { return buttonSaveAs; }
    myPropertiesButtonHalf* GetCancelButton() const { return buttonCancel; }
    wxListBox* GetList() const { return listItems; }
    SrdTextCtrl* GetNameText() const { return textName; }
    SrdTextCtrl* GetCreatorText() const { return textCreator; }
    myPropertiesButtonHalf* GetAcceptButton() const { return buttonAccept; }
    myStaticText* GetNameExistsWarning() const { return labelNameExistsWarning; }

    void OnButtonNew(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);
    void OnButtonImport(wxCommandEvent& event);
    void OnButtonExport(wxCommandEvent& event);
    void OnButtonSave(wxCommandEvent& event);
    void OnButtonSaveAs(wxCommandEvent& event);
    void OnListItems(wxCommandEvent& event);
    void OnTextName(wxCommandEvent& event);
    void OnNewAccept(wxCommandEvent& event);
    void OnNewCancel(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

protected:
    static constexpr int kBorder = 5;
    static constexpr int kGeneral = 0;

    explicit ToolPackageEditorPanel(wxWindow* parent);
    // Redraws the main frame's views.
    static void RedrawFrame();

    // Builds the "General" section (section 0); the editor must live as
    // long as the panel.
    void CreateGeneralSection(PackageEditor& editor, const Labels& labels);
    // Binds and unbinds the section's handlers.
    void BindGeneral();
    void UnbindGeneral();
    // Enables the subclass's edit sections; the name entry disables them.
    virtual void EnableEditSections(bool enable) = 0;
    // The panel is closing (its window goes later, at idle): the editor
    // goes now, so its preview releases the figure, the camera's option and
    // the history before another editor opens.
    virtual void ReleaseEditor() = 0;
    // Shows the item's own values in the edit sections.
    virtual void ShowItemValues() {}
    // The panel laid out again where the user had scrolled it.
    void Relayout(bool erase);

    myPropertiesButtonHalf* buttonNew = nullptr;
    myPropertiesButtonHalf* buttonDelete = nullptr;
    myPropertiesButtonHalf* buttonImport = nullptr;
    myPropertiesButtonHalf* buttonExport = nullptr;
    myPropertiesButtonHalf* buttonSave = nullptr;
    myPropertiesButtonHalf* buttonSaveAs = nullptr;
    myStaticText* labelItems = nullptr;
    wxListBox* listItems = nullptr;
    myStaticText* labelName = nullptr;
    SrdTextCtrl* textName = nullptr;
    myStaticText* labelCreator = nullptr;
    SrdTextCtrl* textCreator = nullptr;
    myStaticText* labelNameExistsWarning = nullptr;
    myStaticText* labelSetNameWarning = nullptr;
    myPropertiesButtonHalf* buttonAccept = nullptr;
    myPropertiesButtonHalf* buttonCancel = nullptr;

private:
    void prv_PopulateList();
    // Shows or hides the name-exists warning as the typed name decides, and
    // enables Accept to match.
    void prv_ShowNameExistsWarning();

    PackageEditor* _editor = nullptr;
};
