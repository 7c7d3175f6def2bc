#pragma once
// The ordering tool's panel ("Selection Order"): the group last picked on
// the field, the selected performers in order, the row and order buttons and
// the "Slide Order:" slider.

#include "tools/framework/ToolPanel.h"

#include <functional>

class SrdTextCtrl;
class ToolOrdering;
class myPropertiesButton;
class mySkinSliderHorz;
class wxListBox;

class ToolOPanel : public ToolPanel
{
public:
    ToolOPanel(wxWindow* parent, ToolOrdering* tool);
    ~ToolOPanel() override;

    void UpdateToolDisplay() override;

    wxListBox* GetList() const { return _list; }
    SrdTextCtrl* GetGroupNameText() const { return _groupName; }
    mySkinSliderHorz* GetSlider() const { return _slider; }
    myPropertiesButton* GetMoveUpButton() const { return _moveUp; }
    myPropertiesButton* GetMoveDownButton() const { return _moveDown; }
    myPropertiesButton* GetRemoveButton() const { return _remove; }
    // The six order buttons, in their order.
    const std::vector<myPropertiesButton*>& GetOrderButtons() const { return _orderButtons; }

private:
    // A button whose click applies the edit, then refreshes the views and the
    // panel.
    template <class Button>
    Button* prv_AddEditButton(wxSizer& sizer, const wxString& label, std::function<bool()> edit);
    void prv_AfterEdit();
    void OnListSelection(wxCommandEvent& event);
    void OnSlider(wxCommandEvent& event);

    ToolOrdering* _tool;
    SrdTextCtrl* _groupName = nullptr;
    wxListBox* _list = nullptr;
    myPropertiesButton* _moveUp = nullptr;
    myPropertiesButton* _moveDown = nullptr;
    myPropertiesButton* _remove = nullptr;
    std::vector<myPropertiesButton*> _orderButtons;
    mySkinSliderHorz* _slider = nullptr;
};
