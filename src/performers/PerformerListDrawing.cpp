// Drawing the ensemble: in OpenGL for the field view (render and selection
// passes, under pick names) and on device contexts for printed pages.
#include "performers/PerformerList.h"
#include "core/LineBatch.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "performers/Performer.h"
#include "motion/MotionControl.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerPickNames.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "undo/UndoSingleton.h"
#include "core/InputState.h"
#include "core/SeamSlot.h"
#include "core/ToolState.h"
#include "core/ViewServices.h"
#include "forms/BullPen.h"
#include "forms/Form.h"

#include <GL/gl.h>
#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/log.h>

#include <algorithm>
#include <memory>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
// GetSelectionColour, GetStepSizeColour and the batch members aside, the drawing methods below are
// steered by one of these two values. DrawAllPerformers picks between them and hands the result on
// to the groups, widgets, paths and performers.
constexpr unsigned int kRender = 0x1C00; // GL_RENDER
constexpr unsigned int kSelect = 0x1C02; // GL_SELECT

// Without current display settings the answer is false, so callers need no null check of their
// own.
bool ShowsGroups()
{
    const DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    return settings && settings->GetShowGroups();
}
} // namespace

// Runs from pure red at index 0 towards a pale red. The denominator is larger than the count, so
// the last member stays clearly tinted and does not fade to white: with 8 members it is 8 + 2 + 1
// = 11, and index 7 gets 7/11, about 0.64, in green and blue. The added 1 also keeps the division
// valid for a count of 0.
VECTOR4 PerformerListSingleton::GetSelectionColour(int index, int count)
{
    const float a = static_cast<float>(index) / static_cast<float>(count + count / 4 + 1);
    return VECTOR4(1.0f, a, a, 1.0f);
}

// Two ramps meet at 0.25. From there up, green falls from 1 to 0 and the colour goes from yellow
// to red: 0.3125 gives a green of 1 - 0.0625/0.125 = 0.5. Steps above 0.375 are clamped and stay
// at full red. Below 0.25 the colour goes from a greyish yellow at 0 to a soft blue near 0.25.
VECTOR4 PerformerListSingleton::GetStepSizeColour(float stepSize)
{
    if (stepSize >= 0.25f)
        return VECTOR4(1.0f, 1.0f - (std::min(stepSize, 0.375f) - 0.25f) / 0.125f, 0.3f, 1.0f);
    const float g = stepSize / 0.25f;
    return VECTOR4(0.75f - 0.2f * g, 0.75f - 0.2f * g, 0.4f * g + 0.6f, 1.0f);
}

// The second argument is ignored: a callback draws the current set and subset in the render pass,
// which the -1 values ask for.
void PerformerListSingleton::DrawAllPerformersCallback(PerformerListSingleton* list, int)
{
    list->DrawAllPerformers(kRender, -1, -1);
}

// Builds the name stack that picking reads back: the kind of thing at the bottom, then its index.
// The pushes and pops must balance on both ways out, or the names of whatever is drawn next end up
// at the wrong depth.
void PerformerListSingleton::DrawAllPerformers(unsigned int, int set, int subset)
{
    // Delayed count events wait on the beat interval while the drill plays.
    if (!_isPlaying)
        _beatInterval = 0;
    // The pass follows from the set, as the first parameter is unnamed and unused. A set of -2
    // means picking in the current set; -1 or a real set number means drawing. This must be read
    // before the next step replaces the negative value.
    const unsigned int pass = set == -2 ? kSelect : kRender;
    if (set < 0)
        set = GetDrillSetList().GetCurrentSet(&subset);
    // With a real set, a negative subset stands for the set's first one.
    if (subset < 0)
        subset = 0;
    // glLoadName needs an entry on the stack to replace, so this push comes first. The widgets,
    // paths and performers then overwrite this same bottom entry with their own kind.
    glPushName(performerpick::kGroup);
    if (ShowsGroups())
        DrawGroups(pass);
    // The handles act on several performers together, so a selection of one shows none.
    if (SeamSlot<ToolState>::Get().GetToolMode() == ToolState::kPerformerSelection && _selection->GetCount() > 1 && _showWidgets)
    {
        glLoadName(WidgetExpand::kNameWidget);
        _expandWidget.Draw(pass);
        glLoadName(WidgetRotate::kNameWidget);
        _rotateWidget.Draw(pass, true);
        glLoadName(WidgetSlant::kNameWidget);
        _slantWidget.Draw(pass);
    }
    // DrawPaths replaces the bottom name but leaves the stack as deep as it found it, so the code
    // after it can load its own kind.
    DrawPaths(pass, set, subset, true);
    // Held S shows what lies under the performers, and lets a press reach it.
    if (SeamSlot<InputState>::Get().IsLetterDown('S'))
    {
        // Just the kind is on the stack at this point, so one pop is enough here, against two at
        // the normal end.
        glPopName();
        return;
    }
    glLoadName(performerpick::kPerformer);
    // A placeholder for the performer's index, replaced inside the loop. A hit on a marker then
    // reads as kPerformer followed by the index.
    glPushName(0);
    // Picking needs every marker under its own name; drawing batches them.
    if (pass == kRender)
        SeamSlot<ViewServices>::Get().BeginPerformerMarkers();
    for (size_t i = 0; i < _performers.size(); ++i)
    {
        // The name is the position in _performers, not a running number of drawn markers, so
        // hidden or missing entries leave the other indices unchanged.
        glLoadName(static_cast<GLuint>(i));
        if (!_performers[i])
        {
            wxLogError("PLS::DrawAllPerformers performer doesn't exist!: %i", static_cast<int>(i));
            continue;
        }
        if (_performers[i]->IsShown() && _performers[i]->IsDrawnInEnsemble())
            _performers[i]->Draw(pass, -1, -1);
    }
    // Closes the batch opened above under the same condition; the two calls have to stay paired.
    if (pass == kRender)
        SeamSlot<ViewServices>::Get().EndPerformerMarkers();
    glPopName();
    glPopName();
}

// Two keys match when the question is the same and the drill looks unedited since. The undo counts
// alone would not show this: undoing one action and making another can bring both back to, say, 5
// and 0, and latestUndo is there to tell those states apart.
bool PerformerListSingleton::LargestStepKey::operator==(const LargestStepKey& other) const
{
    return set == other.set && subset == other.subset && previousSet == other.previousSet &&
           previousSubset == other.previousSubset && performers == other.performers && sets == other.sets &&
           undoCount == other.undoCount && redoCount == other.redoCount && latestUndo == other.latestUndo;
}

// Collects cheap values so that a lookup costs far less than asking each performer for a step
// size. An edit that can happen during playback and changes steps without touching the undo list
// or the number of sets or performers would need a field of its own here.
PerformerListSingleton::LargestStepKey PerformerListSingleton::prv_LargestStepKey(int set, int subset, int previousSet,
                                                                                   int previousSubset) const
{
    const UndoSingleton* undo = GetUndoSingleton();
    LargestStepKey key;
    key.set = set;
    key.subset = subset;
    key.previousSet = previousSet;
    key.previousSubset = previousSubset;
    key.performers = _performers.size();
    key.sets = GetDrillSetList().GetNumberOfSets();
    key.undoCount = undo->GetUndoCount();
    key.redoCount = undo->GetRedoCount();
    key.latestUndo = undo->GetUndo(key.undoCount - 1);
    return key;
}

// Returns the performer whose path DrawPaths marks, and sets the label text as a side effect. With
// nobody found, the text stays as it was.
const Performer* PerformerListSingleton::prv_ShowLargestStep(int set, int subset, int previousSet, int previousSubset)
{
    // While playing, a subset's largest step is found once (the label shows
    // it already); a selection is small or changes, and is searched anew.
    const bool cacheable = _isPlaying && _selection->IsEmpty();
    LargestStepKey key;
    if (cacheable)
    {
        key = prv_LargestStepKey(set, subset, previousSet, previousSubset);
        if (_largestStepCached && key == _largestStepKey)
            return _largestStepPerformer;
    }
    float largest = -1.0f;
    const Performer* found = FindLargestStep(set, subset, previousSet, previousSubset, largest);
    if (found)
        GetDrillSetList().SetLargestStepText(GetStepSizeText(largest));
    // Written after each search, cacheable or not. A search made while stopped or with a selection
    // therefore clears the flag, and the next playing frame searches again. A null result is kept
    // too, so a subset with no candidate is not searched on each frame.
    _largestStepCached = cacheable;
    _largestStepKey = key;
    _largestStepPerformer = found;
    return found;
}

// Without a selection, the performers that have this subset compete; with one, its members do,
// without that test. The step is measured in the previous subset, as that is where the movement
// into this one happens. On a null return, largest is left at -1.
const Performer* PerformerListSingleton::FindLargestStep(int set, int subset, int previousSet, int previousSubset,
                                                        float& largest) const
{
    const auto consider = [previousSet, previousSubset](const Performer& performer, float& largest,
                                                        const Performer*& found) {
        const float step = performer.GetLargestStepInSubset(previousSet, previousSubset);
        // The strict comparison gives a tie to the performer met first. Since the search starts at
        // -1, somebody standing still with a step of 0 can still be found.
        if (step > largest)
        {
            largest = step;
            found = &performer;
        }
    };
    largest = -1.0f;
    const Performer* found = nullptr;
    if (_selection->IsEmpty())
    {
        for (const auto& performer : _performers)
            if (performer && performer->HasSubset(set, subset))
                consider(*performer, largest, found);
    }
    else
    {
        for (int i = 0; i < _selection->GetCount(); ++i)
            if (auto member = _selection->GetPerformerAt(i))
                consider(*member, largest, found);
    }
    return found;
}

// A picked path reads as kPathTo or kPathFrom followed by the performer's index. Paths to the next
// subset are pickable just with the path tool active, while paths from the previous one take part
// in picking with other tools too.
void PerformerListSingleton::DrawPaths(unsigned int pass, int set, int subset, bool drawNext)
{
    const bool pathTool = SeamSlot<ToolState>::Get().GetToolMode() == ToolState::kPaths;
    const DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    const bool nothingSelected = _selection->IsEmpty();
    // Both start at the current subset, so they hold a usable value even if no earlier one is
    // written into them.
    int previousSet = set;
    int previousSubset = subset;
    GetDrillSetList().GetPreviousSubset(set, subset, &previousSet, &previousSubset);
    const Performer* largestPerformer = nullptr;
    // The first subset of set 1 has no movement leading into it. Picking is left out so that a
    // mouse press neither changes the label text nor disturbs the cached result.
    if ((set > 1 || subset > 0) && pass != kSelect)
        largestPerformer = prv_ShowLargestStep(set, subset, previousSet, previousSubset);
    // Drawing gathers every path's lines for one draw; picking and the path
    // tool's handles draw each path under its own name.
    LineBatch* lines = pass == kRender && !pathTool ? _pathLines.get() : nullptr;
    const VECTOR4 toColour(0.2f, 0.2f, 0.2f, 1.0f);
    const VECTOR4 fromColour(0.7f, 0.7f, 0.8f, 1.0f);
    const VECTOR4 largestColour(0.9f, 0.0f, 0.0f, 1.0f);
    glLoadName(performerpick::kPathTo);
    if ((pass == kRender || pathTool) && settings && settings->GetShowPathsTo() && drawNext)
    {
        glPushName(0);
        // With a selection, just the selected performers get paths; with none, the whole ensemble
        // does. The index is loaded as the name in either case.
        for (size_t j = 0; j < _performers.size(); ++j)
            if (nothingSelected || _performers[j]->IsSelected())
            {
                glLoadName(static_cast<GLuint>(j));
                _performers[j]->DrawPathToNext(set, subset, pass, pathTool, &toColour, lines);
            }
        glPopName();
    }
    glLoadName(performerpick::kPathFrom);
    if (settings && settings->GetShowPathsFrom())
    {
        // Translates count 1 of the previous subset into a count within its set, which is what
        // GetStepSizeAtCount is given below.
        const int firstCount = GetDrillSetList().GetCountInSet(previousSet, previousSubset, 1);
        glPushName(0);
        for (size_t k = 0; k < _performers.size(); ++k)
        {
            Performer& performer = *_performers[k];
            glLoadName(static_cast<GLuint>(k));
            if (!nothingSelected && !performer.IsSelected())
                continue;
            VECTOR4 colour = fromColour;
            // Step size colours take precedence, so the largest step gets its red line just when
            // they are switched off.
            if (settings->GetShowPathColours())
                colour = GetStepSizeColour(performer.GetStepSizeAtCount(previousSet, firstCount));
            else if (&performer == largestPerformer)
                colour = largestColour;
            performer.DrawPathFromPrevious(set, subset, pass, pathTool, &colour, lines);
        }
        glPopName();
    }
    // Both kinds of path go into the same batch, so it is drawn once, after the second loop.
    if (lines)
        lines->Draw();
}

// Walks from the start of set 1 through the subsets in drill order and stops before the current
// one, drawing the movement of the performers that have the subset.
void PerformerListSingleton::DrawPathHistory(unsigned int pass)
{
    const DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    if (GetDrillSetList().GetNumberOfSets() < 2 || _performers.empty() || !settings || !settings->GetShowAllPaths() ||
        pass != kRender)
        return;
    int currentSubset = 0;
    const int currentSet = GetDrillSetList().GetCurrentSet(&currentSubset);
    const VECTOR4 colour(40.0f, 40.0f, 40.0f, 0.5f);
    int set = 1;
    int subset = 0;
    // An upper bound that ends the walk even if the current subset is not met on the way: with 6
    // subsets, 5 are drawn at most.
    const int steps = GetDrillSetList().GetTotalSubsets() - 1;
    for (int step = 0; step < steps && (set != currentSet || subset != currentSubset); ++step)
    {
        for (const auto& performer : _performers)
        {
            if (!performer->HasSubset(set, subset))
                continue;
            MotionControl* motion = performer->GetSetData(set)->GetMotionControl();
            // The colour is stored in the performer's own motion control, since Draw takes none.
            motion->SetColour(colour);
            motion->Draw(pass, false);
        }
        int nextSet = set;
        int nextSubset = subset;
        GetDrillSetList().GetNextSubset(set, subset, &nextSet, &nextSubset);
        // No further subset to go to: without this test the same one would be drawn again until
        // the bound is reached.
        if (nextSet == set && nextSubset == subset)
            break;
        set = nextSet;
        subset = nextSubset;
    }
}

// Label offsets are scaled by 0.01 and subtracted from the position. The line covers 85 percent of
// the way, which leaves a gap before the text: for a performer at x = 5 with an offset of 100, the
// label sits at 4.0 and the line ends at 4.15.
void PerformerListSingleton::DrawLabels()
{
    const DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    if (!settings || !settings->GetShowLabels())
        return;
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    const VECTOR4 labelColour = GlobalSettings::GetInstance()->GetLabelColour();
    const VECTOR4 lineColour(1.0f, 1.0f, 1.0f, 1.0f);
    // Every line in one draw, then every label with the markers' batches:
    // one by one, each character cost the GL a draw of its own.
    ViewServices& view = SeamSlot<ViewServices>::Get();
    // The depth test is off while labels are drawn, so that nothing nearer hides them. The earlier
    // state is kept because a caller may already have it off, and it is switched back on just in
    // the other case.
    const GLboolean depth = glIsEnabled(GL_DEPTH_TEST);
    glDisable(GL_DEPTH_TEST);
    view.BeginPerformerMarkers();
    for (const auto& performer : _performers)
    {
        if (!performer->IsShown())
            continue;
        const VECTOR3 p = performer->GetPosition();
        const VECTOR2 o = performer->GetLabelOffset(set, subset) * 0.01f;
        _labelLines->AddLine(p, VECTOR3(p.x - 0.85f * o.x, p.y - 0.85f * o.y, 0.0f), lineColour, 1.0f);
        view.DrawLabelText(performer->GetTag(), VECTOR3(p.x - o.x, p.y - o.y, 0.0f), labelColour);
    }
    // Has to come before the marker batch ends, so that the text lies over the lines.
    _labelLines->Draw();
    view.EndPerformerMarkers();
    glColor4f(labelColour.r, labelColour.g, labelColour.b, labelColour.a);
    if (depth)
        glEnable(GL_DEPTH_TEST);
}

// Adds three names below the one DrawAllPerformers pushed: the list (0 for the ensemble's groups,
// 1 for the current subset's), the group's index in it, and the line's index in the group.
// _highlightedGroup holds the first two of these.
void PerformerListSingleton::DrawGroups(unsigned int)
{
    float z = 0.7f;
    int subset = 0;
    const int set = GetDrillSetList().GetCurrentSet(&subset);
    // May be null, in which case the second list is empty and just the ensemble's groups are
    // drawn.
    const Subset* current = GetDrillSetList().GetSubset(set, subset);
    const std::vector<Group*> lists[2] = {_performerGroups.GetGroupList(),
                                          current ? current->GetPerformerGroups().GetGroupList()
                                                  : std::vector<Group*>()};
    glPushName(0);
    for (int i = 0; i < 2; ++i)
    {
        glLoadName(i);
        glPushName(0);
        for (size_t j = 0; j < lists[i].size(); ++j)
        {
            const Group* group = lists[i][j];
            // An empty group has no line (and an object group refuses to be
            // asked for a first member it lacks).
            if (!group || group->GetCount() == 0 || group->GetName() == "SELECTION2" || group->GetName() == "COPY")
                continue;
            auto last = group->GetPerformerAt(0);
            if (!last)
            {
                wxLogError("PLS::DrawGroups: Performer doesn't exist");
                continue;
            }
            glLoadName(static_cast<GLuint>(j));
            // Each group drawn gets its own depth, 0.65 for the first and 0.60 for the second, so
            // that crossing lines do not share a plane. Skipped groups use up no depth.
            z -= 0.05f;
            const VECTOR4 colour = group->GetColour();
            glColor4f(colour.r, colour.g, colour.b, colour.a);
            glPushMatrix();
            // Replaces the current matrix so that the vertices are taken as they are; the
            // surrounding push and pop bring the old one back.
            glLoadIdentity();
            glLineWidth(_highlightedGroup[0] == i && _highlightedGroup[1] == static_cast<short>(j) ? 8.0f : 4.0f);
            glPushName(0);
            // Members are joined in order, so n members give n - 1 lines and a single member gives
            // none.
            for (int k = 0; k + 1 < group->GetCount(); ++k)
            {
                auto next = group->GetPerformerAt(k + 1);
                if (!next)
                {
                    wxLogError("PLS::DrawGroups: Performer doesn't exist");
                    // The last member found is kept, so the line bridges the gap: with member 2
                    // missing, lines run from 0 to 1 and from 1 to 3, the second under name 2.
                    continue;
                }
                // Must stay outside glBegin and glEnd, where changing names is a GL error.
                glLoadName(k);
                const VECTOR3 a = last->GetPosition();
                const VECTOR3 b = next->GetPosition();
                glBegin(GL_LINES);
                glVertex3f(a.x, a.y, z);
                glVertex3f(b.x, b.y, z);
                glEnd();
                last = next;
            }
            glPopName();
            glPopMatrix();
        }
        glPopName();
    }
    glPopName();
}

// Draws a line through the selection in order and then a circle on each member. A single member
// shows just its circle, as a strip of one point draws nothing.
void PerformerListSingleton::DrawSelectionGroup(unsigned int)
{
    if (_selection->IsEmpty())
        return;
    const int n = _selection->GetCount();
    // The members in selection order, each in its own colour.
    std::vector<std::pair<VECTOR3, VECTOR4>> members;
    for (int i = 0; i < n; ++i)
    {
        auto performer = _selection->GetPerformerAt(i);
        if (!performer)
        {
            wxLogError("PLS::DrawSelectionGroup Performer at selection %i does not exist", i);
            continue;
        }
        // The colour uses the place in the selection, not in this vector, so a skipped member does
        // not shift the colours of those after it.
        members.emplace_back(performer->GetPosition(), GetSelectionColour(i, n));
    }
    glLineWidth(4.0f);
    glBegin(GL_LINE_STRIP);
    for (const auto& [p, c] : members)
    {
        glColor4f(c.r, c.g, c.b, c.a);
        glVertex3f(p.x, p.y, p.z);
    }
    glEnd();
    ViewServices& view = SeamSlot<ViewServices>::Get();
    for (const auto& [p, c] : members)
    {
        glColor4f(c.r, c.g, c.b, c.a);
        glPushMatrix();
        glTranslatef(p.x, p.y, p.z);
        view.DrawCircleHighlighter();
        glPopMatrix();
    }
}

// Marks performers with at least one selected event. The diamond is moved to the performer's x and
// y but kept on the ground plane.
void PerformerListSingleton::DrawEventHighlights(unsigned int)
{
    ViewServices& view = SeamSlot<ViewServices>::Get();
    glColor4f(0.0f, 1.0f, 1.0f, 1.0f);
    for (const auto& performer : _performers)
    {
        if (performer->GetSelectedEventCount() <= 0)
            continue;
        const VECTOR3 p = performer->GetPosition();
        glPushMatrix();
        glTranslatef(p.x, p.y, 0.0f);
        view.DrawDiamondHighlighter();
        glPopMatrix();
    }
}

// Start and end are opposite corners, and the other two combine the x of one with the y of the
// other. A drag in any direction therefore gives a proper outline without sorting the values.
void PerformerListSingleton::DrawSelectionSquare()
{
    glColor4f(1.0f, 0.7f, 0.7f, 1.0f);
    glLineWidth(3.0f);
    glEnable(GL_LINE_STIPPLE);
    // The pattern alternates single bits and the factor stretches each to five pixels, giving
    // dashes of five on and five off. Stippling is switched off at the end so that later lines
    // come out solid.
    glLineStipple(5, 0x5555);
    glBegin(GL_LINE_LOOP);
    glVertex3f(_selectionSquareStart.x, _selectionSquareStart.y, _selectionSquareStart.z);
    glVertex3f(_selectionSquareStart.x, _selectionSquareEnd.y, 0.0f);
    glVertex3f(_selectionSquareEnd.x, _selectionSquareEnd.y, _selectionSquareEnd.z);
    glVertex3f(_selectionSquareEnd.x, _selectionSquareStart.y, 0.0f);
    glEnd();
    glDisable(GL_LINE_STIPPLE);
}

namespace
{
// The performers waiting in the bull pen: they have no place in the drill
// yet.
std::unordered_set<const Performer*> WaitingInBullPen()
{
    std::unordered_set<const Performer*> waiting;
    // With no bull pen the set is empty, and nobody is held back from the page.
    const BullPen* pen = SeamSlot<ViewServices>::Get().GetBullPen();
    if (!pen)
        return waiting;
    for (const FormPtr& row : pen->GetForms())
    {
        // MakePerformerGroup hands over a group that is owned here and freed after its row. The
        // set keeps bare pointers, used by the caller just for comparison.
        const std::unique_ptr<PerformerGroup> members(row ? row->MakePerformerGroup() : nullptr);
        for (int m = 0; members && m < members->GetCount(); ++m)
            waiting.insert(members->GetPerformerAt(m).get());
    }
    return waiting;
}
} // namespace

// With an explicit set the drill itself moves to count 0 of that subset and remains there after
// the call; with -1 the current set and subset are drawn and the position is left alone.
void PerformerListSingleton::DrawAllPerformersOnDC(wxDC& dc, bool isPdf, int set, int subset, const wxRect* clip,
                                                   wxGraphicsContext* gc, bool printing)
{
    if (!_isPlaying)
        _beatInterval = 0;
    if (subset == -1)
        subset = 0;
    if (set == -1)
        set = GetDrillSetList().GetCurrentSet(&subset);
    else
        GetDrillSetList().SetCurrentSetSubsetAndCount(set, subset, 0);
    wxPen pen(wxColour("Black"), 12, wxPENSTYLE_SOLID);
    // Butt caps end a line exactly at its end point. With a pen 12 wide, a round or projecting cap
    // would add 6 at both ends.
    pen.SetCap(wxCAP_BUTT);
    dc.SetPen(pen);
    dc.SetBrush(*wxBLUE_BRUSH);
    // A copy, so the larger size for PDF does not reach the label font of the field view.
    wxFont font = _labelFont;
    if (isPdf)
        font.SetPointSize(font.GetPointSize() + 8);
    dc.SetFont(font);
    dc.SetTextForeground(*wxBLACK);
    const std::unordered_set<const Performer*> waiting = WaitingInBullPen();
    std::vector<Performer*> order;
    // Prop carriers come first, so that performers without a prop are drawn over the props and
    // stay visible.
    for (bool props : {true, false})
        for (const auto& performer : _performers)
            if (performer->IsShown() && performer->HasSubset(set, subset) && performer->HasProp() == props &&
                waiting.count(performer.get()) == 0)
                order.push_back(performer.get());
    // One memory context is shared by the whole page, which saves creating one for each performer.
    wxMemoryDC scratch;
    for (Performer* performer : order)
    {
        if (clip)
        {
            const VECTOR3 p = performer->GetPositionAtCount(set, -1);
            // The clip rectangle is in hundredths of the position's unit, so x = 2.5 is tested as
            // 250. The position alone decides: a marker whose centre lies outside is left out even
            // if its edge would reach in.
            if (!clip->Contains(wxPoint(static_cast<int>(p.x * 100.0f), static_cast<int>(p.y * 100.0f))))
                continue;
        }
        performer->DrawOnDC(dc, set, subset, printing, isPdf, &scratch, gc);
    }
}
