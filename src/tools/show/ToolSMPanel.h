#pragma once
// The show manager's panel, in three sections: "Show" (link to a show file,
// the show's title, performing unit and notes, how many productions and
// when the show was saved), "Production Order" (the productions in show
// order with the loaded one, moving, loading, adding, prefixing and
// deleting them) and "Production" (the selected production's name, writer,
// starting set, ensemble, music and boundary sets, editable only while it
// is the loaded one). Its controls forward to the tool's ShowManager; a
// refresh rebuilds them from the show without sending text events.

#include "tools/framework/ToolPanel.h"

#include <wx/arrstr.h>

class ShowManager;
class SrdTextCtrl;
class ToolShowManager;
class myPropertiesButton;
class myPropertiesButtonHalf;
class mySpinCtrl;
class myStaticText;
class wxListBox;
class wxSpinEvent;

class ToolSMPanel : public ToolPanel
{
public:
    // Fixed control ids.
    static constexpr int kShowTitle = 0;
    static constexpr int kPerformingUnit = 1;
    static constexpr int kNotes = 2;
    static constexpr int kLoadProduction = 4;
    static constexpr int kProductionName = 5;
    static constexpr int kWriter = 6;
    static constexpr int kStartingSet = 7;
    static constexpr int kMusic = 8;
    static constexpr int kLoadMusic = 9;
    static constexpr int kClearMusic = 10;
    static constexpr int kAddProduction = 11;
    static constexpr int kAddExternal = 12;
    static constexpr int kPrefixProduction = 13;
    static constexpr int kDeleteProduction = 14;
    static constexpr int kUpdateFirstSet = 15;
    static constexpr int kUpdateLastSet = 16;
    static constexpr int kFindSdr = 17;

    ToolSMPanel(wxWindow* parent, ToolShowManager* tool);
    ~ToolSMPanel() override;

    // Nothing happens while the tool opens one of the show's productions.
    void UpdateToolDisplay() override;
    void FillProductionList(const wxArrayString& rows, int selected);

    SrdTextCtrl* GetShowTitleText() const { return _showTitleText; }
    SrdTextCtrl* GetPerformingUnitText() const { return _performingUnitText; }
    SrdTextCtrl* GetNotesText() const { return _notesText; }
    SrdTextCtrl* GetProductionNameText() const { return _productionNameText; }
    SrdTextCtrl* GetWriterText() const { return _writerText; }
    SrdTextCtrl* GetMusicText() const { return _musicText; }
    mySpinCtrl* GetStartingSetSpin() const { return _startingSetSpin; }
    myStaticText* GetProductionCountText() const { return _productionCountText; }
    myStaticText* GetLastSavedText() const { return _lastSavedText; }
    myStaticText* GetCurrentProductionText() const { return _currentProductionText; }
    wxListBox* GetProductionList() const { return _productionList; }
    myPropertiesButtonHalf* GetMoveUpButton() const { return _moveUpButton; }
    myPropertiesButtonHalf* GetMoveDownButton() const { return _moveDownButton; }
    myPropertiesButtonHalf* GetLoadProductionButton() const { return _loadProductionButton; }
    myPropertiesButtonHalf* GetLoadMusicButton() const { return _loadMusicButton; }
    myPropertiesButtonHalf* GetClearMusicButton() const { return _clearMusicButton; }
    myPropertiesButtonHalf* GetLoadEnsembleButton() const { return _loadEnsembleButton; }
    myPropertiesButtonHalf* GetSaveEnsembleButton() const { return _saveEnsembleButton; }
    myPropertiesButton* GetDeleteProductionButton() const { return _deleteProductionButton; }
    myPropertiesButton* GetUpdateFirstSetButton() const { return _updateFirstSetButton; }
    myPropertiesButton* GetUpdateLastSetButton() const { return _updateLastSetButton; }

private:
    ShowManager& prv_Manager() const;
    void prv_BuildShowSection();
    void prv_BuildOrderSection();
    void prv_BuildProductionSection();
    myStaticText* prv_Label(int section, const wxString& text, int borders);
    // Adds the window centred, with the border on the given sides.
    void prv_Centred(int section, wxWindow* window, int borders);
    SrdTextCtrl* prv_Text(int section, int id, const wxString& tip, const wxSize& size, long style);
    myPropertiesButton* prv_Button(int section, int id, const wxString& label, const wxString& tip);
    // Two half buttons side by side.
    void prv_Pair(int section, myPropertiesButtonHalf* left, myPropertiesButtonHalf* right);
    // The field shows the text; nothing is sent and the caret stays when it
    // shows it already.
    static void prv_Show(SrdTextCtrl* field, const wxString& text);

    // Handlers of the event table.
    void OnShowTitle(wxCommandEvent& event);
    void OnPerformingUnit(wxCommandEvent& event);
    void OnNotes(wxCommandEvent& event);
    void OnSegmentName(wxCommandEvent& event);
    void OnWriter(wxCommandEvent& event);
    void OnLoadProduction(wxCommandEvent& event);
    void OnLoadMusic(wxCommandEvent& event);
    void OnClearMusic(wxCommandEvent& event);
    void OnAddProduction(wxCommandEvent& event);
    void OnAddExternalProduction(wxCommandEvent& event);
    void OnPrefixProduction(wxCommandEvent& event);
    void OnDeleteProduction(wxCommandEvent& event);
    void OnUpdateFirstSet(wxCommandEvent& event);
    void OnUpdateLastSet(wxCommandEvent& event);
    void OnFindSdrFile(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    // Handlers bound on their controls.
    void OnStartingSet(wxSpinEvent& event);
    void OnSelectProduction(wxCommandEvent& event);
    void OnMoveUp(wxCommandEvent& event);
    void OnMoveDown(wxCommandEvent& event);
    void OnButtonEnsembleLoad(wxCommandEvent& event);
    void OnButtonEnsembleSave(wxCommandEvent& event);

    myStaticText* _findSdrLabel = nullptr;
    myStaticText* _showTitleLabel = nullptr;
    myStaticText* _notesLabel = nullptr;
    myStaticText* _performingUnitLabel = nullptr;
    myStaticText* _writerLabel = nullptr;
    myStaticText* _productionCountLabel = nullptr;
    myStaticText* _productionCountText = nullptr;
    myStaticText* _lastSavedLabel = nullptr;
    myStaticText* _lastSavedText = nullptr;
    myStaticText* _currentProductionLabel = nullptr;
    myStaticText* _currentProductionText = nullptr;
    myStaticText* _productionNameLabel = nullptr;
    myStaticText* _musicLabel = nullptr;
    myStaticText* _loadProductionLabel = nullptr;
    SrdTextCtrl* _showTitleText = nullptr;
    SrdTextCtrl* _writerText = nullptr;
    SrdTextCtrl* _performingUnitText = nullptr;
    SrdTextCtrl* _productionNameText = nullptr;
    SrdTextCtrl* _musicText = nullptr;
    SrdTextCtrl* _notesText = nullptr;
    myStaticText* _startingSetLabel = nullptr;
    mySpinCtrl* _startingSetSpin = nullptr;
    myPropertiesButtonHalf* _loadProductionButton = nullptr;
    myPropertiesButtonHalf* _loadMusicButton = nullptr;
    myPropertiesButtonHalf* _clearMusicButton = nullptr;
    myPropertiesButtonHalf* _loadEnsembleButton = nullptr;
    myPropertiesButtonHalf* _saveEnsembleButton = nullptr;
    myPropertiesButton* _findSdrButton = nullptr;
    myPropertiesButton* _addProductionButton = nullptr;
    myPropertiesButton* _addExternalButton = nullptr;
    myPropertiesButton* _prefixProductionButton = nullptr;
    myPropertiesButton* _deleteProductionButton = nullptr;
    myPropertiesButton* _updateFirstSetButton = nullptr;
    myPropertiesButton* _updateLastSetButton = nullptr;
    myStaticText* _orderLabel = nullptr;
    wxListBox* _productionList = nullptr;
    myStaticText* _moveLabel = nullptr;
    myPropertiesButtonHalf* _moveUpButton = nullptr;
    myPropertiesButtonHalf* _moveDownButton = nullptr;

    wxDECLARE_EVENT_TABLE();
};
