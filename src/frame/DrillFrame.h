#pragma once
// The main frame, in the least form the document classes need: it owns the
// production information and the printed-page view, and adds a set on
// request. Panes, menus and commands come with the main frame subsystem.

#include "sets/ProductionInfo.h"

#include <wx/frame.h>

class DrillPanel;

class DrillFrame : public wxFrame
{
public:
    DrillFrame();
    ~DrillFrame() override;

    ProductionInfo& GetProductionInfo() { return _productionInfo; }
    DrillPanel* GetDrillPanel() const { return _drillPanel; }

    // Adds a set at the current set (the add-set command).
    void AddSet();

private:
    ProductionInfo _productionInfo;
    DrillPanel* _drillPanel = nullptr;
};

// The main frame; null before it is made and after it is destroyed.
DrillFrame* GetDrillFrame();
