#pragma once
// The print arrow tool's panel: "Create + Edit" with New Arrow and Delete.

#include "tools/framework/ToolPanel.h"

class ToolPrintArrow;

class ToolPAPanel : public ToolPanel
{
public:
    static constexpr int kNewArrow = 1255;
    static constexpr int kDelete = wxID_DELETE;

    explicit ToolPAPanel(wxWindow* parent);

    void SetTool(ToolPrintArrow* tool);

    void OnButtonNewArrow(wxCommandEvent& event);
    void OnButtonDelete(wxCommandEvent& event);

private:
    ToolPrintArrow* _tool = nullptr;

    wxDECLARE_EVENT_TABLE();
};
