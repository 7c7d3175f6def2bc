#pragma once
// The main window as the print and PDF commands see it.

#include "frame/commands/PrintHost.h"

class DrillFrame;

class FramePrintHost : public commands::PrintHost
{
public:
    explicit FramePrintHost(DrillFrame& frame) : _frame(frame) {}

    wxWindow* GetWindow() override;
    int GetDisplayMode() const override;
    void ApplyDisplayMode(int mode) override;
    DrillPanel* GetDrillPanel() override;
    wxString GetDocumentTitle() const override;

private:
    DrillFrame& _frame;
};
