#pragma once
// How model code tells the windows that what they show changed: the current
// position, the structure of the drill (sets, subsets, forms, performers) or
// the selection. The model never reaches a window any other way. The default,
// installed with the main frame's wiring, makes the program's refresh calls
// in their fixed order: the current tool's display, the timeline, the page
// view, the field view. Tests install a recording double.

#include <memory>

class ViewRefresh
{
public:
    virtual ~ViewRefresh() = default;

    // The current position moved to the set. The tool display follows unless
    // playback runs; the page view shows the set and is marked for redrawing.
    virtual void PositionChanged(int set, bool playing) = 0;
    // Sets, subsets, forms or performers changed (an edit, an undo): the tool
    // display, the timeline, the page view and the field view follow.
    virtual void StructureChanged() = 0;
    // The selection changed: the tool display, the page view and the field
    // view follow.
    virtual void SelectionChanged() = 0;
    // A playback step moved the performers: the page view repaints at once.
    virtual void PerformersMoved() = 0;
    // What the views draw changed, nothing the tool display or the timeline
    // show: the page view draws its page anew and the field view redraws.
    virtual void DrawingChanged() {}
    // What the field view alone draws changed (a display option, a tool or
    // mode opened, playback started): the field view redraws, the page view
    // is left as it is.
    virtual void FieldChanged() {}
    // A page's content (text boxes, arrows, forms) changed in place: the page
    // view redraws at once, lays its text boxes' controls out again and takes
    // the focus. The source names the change in the status line logged then.
    virtual void PageContentChanged(const char* source) {}

    // The windows' refresh calls (SeamSlot<ViewRefresh>).
    static std::unique_ptr<ViewRefresh> MakeDefault();
};
