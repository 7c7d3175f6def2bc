#pragma once
// The printed-page view, in the least form the document classes need: the
// parent window of the text boxes' controls, the set it shows, its repaint
// mark and its setting that folds halt subsets into the page before them.
// The page drawing, zoom and input come with the printed-page subsystem.

#include <wx/panel.h>

class DrillPanel : public wxPanel
{
public:
    explicit DrillPanel(wxWindow* parent);

    // The page view shows that set.
    void SetDrillSet(int set) { _drillSet = set; }
    int GetDrillSet() const { return _drillSet; }
    void SetPageDirty(bool dirty) { _pageDirty = dirty; }
    bool IsPageDirty() const { return _pageDirty; }
    // On from construction; nothing turns it off.
    bool IsFoldingHaltSubsets() const { return _foldHaltSubsets; }

private:
    int _drillSet = 1;
    bool _pageDirty = false;
    bool _foldHaltSubsets = true;
};
