#pragma once
// A drawing the printed-page view makes over its field area while it is a
// member of the view's object group "DrillPanel": the selection square
// while one is dragged, named "DrawSelectionSquare".

#include "performers/GroupableObject.h"

class DrillPanel;
class wxDC;

class DrillPanelGOFunction : public GroupableObject
{
public:
    using Callback = void (DrillPanel::*)(wxDC&);

    DrillPanelGOFunction(Callback callback, const std::string& name) : GroupableObject(name), _callback(callback) {}
    ~DrillPanelGOFunction() override = default;

    // Calls the drawing on the view.
    void Draw(DrillPanel& view, wxDC& dc) const;

private:
    Callback _callback;
};
