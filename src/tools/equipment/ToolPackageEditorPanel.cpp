/*
 * Runs the "General" section shared by the package editors: the file commands, the item list and
 * the entry of name and creator. Buttons and list pass straight to the PackageEditor, and
 * UpdateToolDisplay reads the editor and its session back into the controls. The editor belongs to
 * the derived panel, which hands it over in CreateGeneralSection, binds with BindGeneral when its
 * controls are ready and calls UnbindGeneral before it goes. After a close the pointer is null.
 */
#include "tools/equipment/ToolPackageEditorPanel.h"

#include "app/SrdTextCtrl.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/myStaticText.h"
#include "undo/EditStep.h"

#include <wx/event.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/wupdlock.h>

namespace
{
// Taking the array by reference with its size makes the compiler reject one that does not have
// exactly three lines.
wxString JoinedLines(const wxString (&lines)[3])
{
    return lines[0] + "\n" + lines[1] + "\n" + lines[2];
}
} // namespace

ToolPackageEditorPanel::ToolPackageEditorPanel(wxWindow* parent) : ToolPanelEditor(parent) {}

// The derived panel frees the editor, and the controls go with their parent window.
ToolPackageEditorPanel::~ToolPackageEditorPanel() = default;

// The derived panels give its address to their editors as the redraw callback.
void ToolPackageEditorPanel::RedrawFrame()
{
    FinishEdit(Shown::Drawing);
}

wxString ToolPackageEditorPanel::GetEditedItemName() const
{
    // The pointer is null before CreateGeneralSection and after a close; the name is then empty,
    // and the two recovery methods below return false.
    return _editor ? _editor->GetItemName() : wxString();
}

bool ToolPackageEditorPanel::WriteRecoveryCopy(const wxString& folder)
{
    return _editor && _editor->WriteRecoveryCopy(folder);
}

bool ToolPackageEditorPanel::OpenRecoveryCopy(const wxString& folder)
{
    return _editor && _editor->OpenRecoveryCopy(folder);
}

// The section must already have been created, since its sizer is fetched here. Controls appear
// from top to bottom in the order they are added. The editor is only borrowed and must live until
// OnClose or the derived destructor lets go of it.
void ToolPackageEditorPanel::CreateGeneralSection(PackageEditor& editor, const Labels& labels)
{
    _editor = &editor;
    wxBoxSizer* sizer = GetSectionSizer(kGeneral);
    auto button = [this, sizer](const wxString& label, int borders) {
        auto* created = new myPropertiesButtonHalf(this, wxID_ANY, label);
        sizer->Add(created, 0, borders | wxALIGN_CENTER_HORIZONTAL, kBorder);
        return created;
    };
    auto label = [this, sizer](const wxString& text) {
        auto* created = new myStaticText(this, wxID_ANY, text);
        sizer->Add(created, 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_LEFT, kBorder);
        return created;
    };
    // Starts hidden; UpdateEditableState shows the text when the session asks for it. The text is
    // wrapped at 140 pixels to fit the narrow pane.
    auto warning = [this, sizer](const wxString& text) {
        auto* created = new myStaticText(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize, wxALIGN_CENTRE);
        created->Wrap(140);
        sizer->Add(created, 0, wxTOP | wxRIGHT | wxBOTTOM | wxALIGN_CENTER_HORIZONTAL, kBorder);
        created->Hide();
        return created;
    };
    auto text = [this, sizer]() {
        auto* created = new SrdTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(112, 20));
        sizer->Add(created, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kBorder);
        return created;
    };
    // Without a top border, a button stacked under another is parted from it by one kBorder, the
    // upper one's bottom border, and not by two.
    const int sides = wxLEFT | wxRIGHT | wxBOTTOM;
    buttonNew = button(_("New"), wxALL);
    buttonDelete = button(_("Delete"), sides);
    buttonImport = button(_("Import"), sides);
    buttonExport = button(_("Export"), sides);
    buttonSave = button(_("Save"), sides);
    buttonSaveAs = button(_("Save As"), sides);
    labelItems = label(labels.list);
    listItems = new wxListBox(this, wxID_ANY, wxDefaultPosition, wxSize(112, 120), 0, nullptr, wxLB_SINGLE);
    sizer->Add(listItems, 0, wxALL | wxALIGN_CENTER_HORIZONTAL, kBorder);
    labelName = label(labels.name);
    labelSetNameWarning = warning("*" + JoinedLines(labels.promptLines));
    labelSetNameWarning->SetFont(labelSetNameWarning->GetFont().Bold());
    labelNameExistsWarning = warning(JoinedLines(labels.warningLines));
    labelNameExistsWarning->SetForegroundColour(wxColour(251, 26, 31));
    textName = text();
    labelCreator = label(labels.creator);
    textCreator = text();
    buttonAccept = button(_("Accept"), 0);
    buttonAccept->SetHighlighted(true);
    buttonAccept->Hide();
    buttonCancel = button(_("Cancel"), wxTOP);
    buttonCancel->SetHighlighted(true);
    buttonCancel->Hide();
    // Both entries start read-only; UpdateEditableState opens them when the session allows
    // writing.
    textName->SetEditable(false);
    textCreator->SetEditable(false);
}

// Needs the controls made by CreateGeneralSection. A handler added here must be added to
// UnbindGeneral with the same event, method and object. A double click in the list runs the same
// handler as a selection.
void ToolPackageEditorPanel::BindGeneral()
{
    Bind(wxEVT_CLOSE_WINDOW, &ToolPackageEditorPanel::OnClose, this);
    buttonNew->Bind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonNew, this);
    buttonDelete->Bind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonDelete, this);
    buttonImport->Bind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonImport, this);
    buttonExport->Bind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonExport, this);
    buttonSave->Bind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonSave, this);
    buttonSaveAs->Bind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonSaveAs, this);
    listItems->Bind(wxEVT_LISTBOX, &ToolPackageEditorPanel::OnListItems, this);
    listItems->Bind(wxEVT_LISTBOX_DCLICK, &ToolPackageEditorPanel::OnListItems, this);
    textName->Bind(wxEVT_TEXT, &ToolPackageEditorPanel::OnTextName, this);
    buttonAccept->Bind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnNewAccept, this);
    buttonCancel->Bind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnNewCancel, this);
}

void ToolPackageEditorPanel::UnbindGeneral()
{
    Unbind(wxEVT_CLOSE_WINDOW, &ToolPackageEditorPanel::OnClose, this);
    buttonNew->Unbind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonNew, this);
    buttonDelete->Unbind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonDelete, this);
    buttonImport->Unbind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonImport, this);
    buttonExport->Unbind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonExport, this);
    buttonSave->Unbind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonSave, this);
    buttonSaveAs->Unbind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnButtonSaveAs, this);
    listItems->Unbind(wxEVT_LISTBOX, &ToolPackageEditorPanel::OnListItems, this);
    listItems->Unbind(wxEVT_LISTBOX_DCLICK, &ToolPackageEditorPanel::OnListItems, this);
    textName->Unbind(wxEVT_TEXT, &ToolPackageEditorPanel::OnTextName, this);
    buttonAccept->Unbind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnNewAccept, this);
    buttonCancel->Unbind(wxEVT_BUTTON, &ToolPackageEditorPanel::OnNewCancel, this);
}

void ToolPackageEditorPanel::UpdateToolDisplay()
{
    if (!_editor)
        return;
    // Holds back painting until the method returns, so that emptying and refilling the list does
    // not flicker.
    wxWindowUpdateLocker freeze(this);
    // While a name is being entered, the entries keep what the user types.
    if (!_editor->GetSession().IsNameEntryOpen())
    {
        // While the name warning is shown, the field keeps the text it refers to. ChangeValue,
        // unlike SetValue, sends no text event, so OnTextName is not run by the refresh.
        if (!labelNameExistsWarning->IsShown())
            textName->ChangeValue(_editor->GetItemName());
        textCreator->ChangeValue(_editor->GetItemCreator());
        ShowItemValues();
    }
    // Done during name entry too, because that is when the prompt, Accept and Cancel have to
    // appear.
    UpdateEditableState();
    prv_PopulateList();
    Refresh(false);
}

void ToolPackageEditorPanel::UpdateEditableState()
{
    const EditorSession::Controls state = _editor->GetSession().GetControls();
    const bool naming = state.nameEntryShown;
    // Must be worked out before the Show calls below, as it compares what is on screen with what
    // the session now wants.
    const bool layoutChanged = labelSetNameWarning->IsShown() != naming ||
                               labelNameExistsWarning->IsShown() != state.nameExistsWarningShown;
    const bool warningAppears = !labelNameExistsWarning->IsShown() && state.nameExistsWarningShown;
    // A read-only item greys the whole section but for what browses and
    // copies: its labels too.
    EnableSection(kGeneral, !naming && state.fileCommands);
    // Has to follow EnableSection, which sets the whole section at once. For an item with
    // browseCommands true and fileCommands false, the section goes grey first and these four
    // controls are then enabled again.
    for (wxWindow* browse : {static_cast<wxWindow*>(listItems), static_cast<wxWindow*>(buttonNew),
                             static_cast<wxWindow*>(buttonImport), static_cast<wxWindow*>(buttonSaveAs)})
        browse->Enable(state.browseCommands);
    buttonExport->Enable(state.fileCommands);
    // The session's state and the editor's own answer must both allow the command.
    buttonSave->Enable(state.fileCommands && _editor->CanSave());
    buttonDelete->Enable(state.fileCommands && _editor->CanDelete());
    for (SrdTextCtrl* entry : {textName, textCreator})
    {
        entry->Enable(state.nameFieldsEnabled);
        entry->SetEditable(state.nameFieldsWritable);
    }
    labelSetNameWarning->Show(naming);
    labelSetNameWarning->Enable(naming);
    buttonCancel->Show(naming);
    buttonCancel->Enable(naming);
    buttonAccept->Show(naming);
    buttonAccept->Enable(state.acceptEnabled);
    labelNameExistsWarning->Show(state.nameExistsWarningShown);
    labelNameExistsWarning->Enable(true);
    EnableEditSections(state.editSections);
    // Shown and hidden controls change the section's height, so the layout is redone only when a
    // warning or the prompt came or went. The background is erased unless the name warning is
    // showing.
    if (layoutChanged)
        Relayout(!state.nameExistsWarningShown);
    // Sets the focus once, when the warning goes from hidden to shown, and after the layout, so
    // that the user can correct the name at once.
    if (warningAppears)
        textName->SetFocus();
}

// Rebuilds the list from the registered names at each refresh. Clear drops the selection, which is
// then found again by name.
void ToolPackageEditorPanel::prv_PopulateList()
{
    listItems->Clear();
    for (const wxString& name : _editor->GetRegisteredNames())
        listItems->Append(name);
    // The first entry of the item's name, letter case ignored.
    const wxString current = _editor->GetItemName();
    // An item called "Eagle" also selects an entry "eagle". An item not in the list leaves nothing
    // selected. SetSelection sends no list event, so the refresh does not choose the item again.
    for (unsigned int i = 0; i < listItems->GetCount(); ++i)
        if (listItems->GetString(i).IsSameAs(current, false))
        {
            listItems->SetSelection(static_cast<int>(i));
            break;
        }
}

void ToolPackageEditorPanel::Relayout(bool erase)
{
    LayoutKeepingScroll();
    Refresh(erase);
}

// Like the other command buttons below, this only forwards the click. The display follows through
// the refresh callback that the derived panels give their editors.
void ToolPackageEditorPanel::OnButtonNew(wxCommandEvent&)
{
    _editor->New();
}

void ToolPackageEditorPanel::OnButtonDelete(wxCommandEvent&)
{
    _editor->Delete();
}

void ToolPackageEditorPanel::OnButtonImport(wxCommandEvent&)
{
    _editor->Import();
}

void ToolPackageEditorPanel::OnButtonExport(wxCommandEvent&)
{
    _editor->Export();
}

void ToolPackageEditorPanel::OnButtonSave(wxCommandEvent&)
{
    _editor->Save();
}

void ToolPackageEditorPanel::OnButtonSaveAs(wxCommandEvent&)
{
    _editor->SaveAs();
}

void ToolPackageEditorPanel::OnListItems(wxCommandEvent&)
{
    // Reads the list itself, so a selection and a double click are handled alike; with nothing
    // selected the event is ignored.
    const int selection = listItems->GetSelection();
    if (selection != wxNOT_FOUND)
        _editor->ChooseItem(listItems->GetString(static_cast<unsigned int>(selection)));
}

void ToolPackageEditorPanel::OnTextName(wxCommandEvent&)
{
    // Text events matter only during name entry; outside it the session is not told.
    if (!_editor->GetSession().IsNameEntryOpen())
        return;
    // The session must get the new text first, because the warning and Accept are then set from
    // its state.
    _editor->GetSession().OnNameTyped(textName->GetValue());
    prv_ShowNameExistsWarning();
}

void ToolPackageEditorPanel::prv_ShowNameExistsWarning()
{
    // Only the warning and Accept change while the user types: the entry
    // keeps the keyboard (a control disabled, even for a moment, loses it).
    const EditorSession::Controls state = _editor->GetSession().GetControls();
    const bool changed = labelNameExistsWarning->IsShown() != state.nameExistsWarningShown;
    // Set before the early return, since Accept may change while the warning stays as it was.
    buttonAccept->Enable(state.acceptEnabled);
    // Avoids a new layout for each key. When a typed name first meets an existing one, the warning
    // appears and the layout is done once; if the next key still gives an existing name, nothing
    // moves.
    if (!changed)
        return;
    labelNameExistsWarning->Show(state.nameExistsWarningShown);
    Relayout(!state.nameExistsWarningShown);
    if (state.nameExistsWarningShown)
        textName->SetFocus();
}

void ToolPackageEditorPanel::OnNewAccept(wxCommandEvent&)
{
    // Both texts are passed on just as typed.
    _editor->Accept(textName->GetValue(), textCreator->GetValue());
}

void ToolPackageEditorPanel::OnNewCancel(wxCommandEvent&)
{
    _editor->Cancel();
}

void ToolPackageEditorPanel::OnClose(wxCloseEvent& event)
{
    // The editor may refuse to close, and the panel then stays open with its editor. It is told
    // whether a veto is possible, because wxWidgets asserts when Veto is called on an event that
    // can't be vetoed.
    if (_editor && !_editor->Close(event.CanVeto()))
    {
        event.Veto();
        return;
    }
    // The borrowed pointer is cleared before ReleaseEditor destroys the object, so it never
    // dangles; a later UpdateToolDisplay or recovery call finds null and returns.
    _editor = nullptr;
    ReleaseEditor();
    // Lets the event go on to the next handler, so that the normal closing takes place.
    event.Skip();
}
