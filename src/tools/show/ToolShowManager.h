#pragma once
// The show manager tool (808): it takes no mouse and draws nothing; its
// panel edits the show and its productions through the show manager's
// operations, which it holds. While it opens one of the show's productions
// it is loading, and the main window's open then keeps it and the show.

#include "core/ToolIds.h"
#include "tools/framework/Tool.h"
#include "tools/show/ShowManager.h"

class ToolShowManager : public Tool
{
public:
    static constexpr int kToolId = toolid::kShowManager;

    ToolShowManager();
    ~ToolShowManager() override;

    ToolPanel* CreateToolPanel(wxWindow* parent) override;

    bool IsLoading() const { return _loading; }
    void SetLoading(bool loading) { _loading = loading; }
    bool KeepsShowOnLoad() const override { return _loading; }
    ShowManager& GetManager() { return _manager; }

private:
    bool _loading = false;
    ShowManager _manager;
};
