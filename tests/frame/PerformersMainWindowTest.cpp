// A band put together in the real main window, as a drill writer starts one:
// File > New, sixteen performers from an ensemble file into the bull pen, a
// line drawn on the field with the mouse and the performers dragged onto it,
// a second set they march to, and a quarter turn to the right spread over
// counts 1 to 8 with the performance detail tool. Played in 3D the figures
// march and turn one after another (artefacts/PerformersTurning.png and
// PerformersTurned.png); Undo then takes every step back, one at a time.
#include "MainFrameFixture.h"

#include "FigureChecks.h"

#include "tests/tools/performers/EnsembleFixture.h"

#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "core/DrillTimeRange.h"
#include "forms/Form.h"
#include "models/ModelGroup.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEMarchingTechnique.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/LogCapture.h"
#include "support/ScopedSeam.h"
#include "support/ScreenPixels.h"
#include "support/SyntheticMouse.h"
#include "support/TestFiles.h"
#include "frame/timeline/PanelTimeline.h"
#include "frame/timeline/Timeline.h"
#include "timeline/TimelineModel.h"
#include "tools/forms/ToolFormLine.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/framework/myButtonArrow.h"
#include "tools/framework/myPropertiesButtonHalf.h"
#include "tools/framework/mySkinRadioButton.h"
#include "tools/performers/ToolNPPanel.h"
#include "tools/performers/ToolPDPanel.h"
#include "tools/performers/ToolPerformanceDetail.h"
#include "undo/UndoSingleton.h"
#include "forms/BullPen.h"
#include "view/Gui.h"

#include "platform/wxSkinRadiobutton.h"

#include <wx/filename.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr int kNewPerformersTool = 311;
constexpr int kPerformanceDetailTool = 820;
constexpr int kPerformerMode = 1101;
constexpr int kSelectAll = 5037;
constexpr int kAddSet = 300;
constexpr int kPerspective = 701;
constexpr int kPerformers = 16;
// How far the band marches in set 1.
constexpr float kMarch = 5.0f;

using figurecheck::DelayClock;
using figurecheck::FigurePixels;
using figurecheck::RightFootAhead;
using figurecheck::ShowClock;

class PerformersMainWindow : public MainFrameFixture
{
protected:
    void SetUp() override
    {
        ensembletest::CopyShippedContent();
        MainFrameFixture::SetUp();
        frame->UseOwnTimelineModel();
    }

    bool Command(int id)
    {
        const bool handled = RunMenuCommand(id);
        testsupport::PumpFor(20);
        return handled;
    }

    static void Click(wxWindow* control, wxEventType type)
    {
        wxCommandEvent event(type, control->GetId());
        event.SetEventObject(control);
        control->ProcessWindowEvent(event);
    }

    wxPoint At(const VECTOR3& point) const { return TopViewPoint(*view, point.x, point.y); }

    // A press, a drag through the points and the release at the last.
    void Drag(const std::vector<VECTOR3>& points)
    {
        testsupport::SendMouse(view, wxEVT_LEFT_DOWN, At(points.front()), true);
        for (size_t i = 1; i < points.size(); ++i)
            testsupport::SendMouse(view, wxEVT_MOTION, At(points[i]), true);
        testsupport::SendMouse(view, wxEVT_LEFT_UP, At(points.back()));
        testsupport::PumpFor(20);
    }

    // A press, a drag and a release on the timeline's strip.
    void DragOnStrip(const wxPoint& from, const wxPoint& to)
    {
        wxWindow* strip = dynamic_cast<PanelTimeline*>(frame->GetTimelinePane())->GetStrip();
        testsupport::SendMouse(strip, wxEVT_LEFT_DOWN, from, true);
        testsupport::SendMouse(strip, wxEVT_MOTION, to, true);
        testsupport::SendMouse(strip, wxEVT_LEFT_UP, to);
        testsupport::PumpFor(20);
    }

    static TimelineModel& Timeline() { return *GetDrillSetList().GetTimelineModel(); }
    static std::vector<FormPtr>& Forms(int set)
    {
        return GetDrillSetList().GetDrillSetAt(set)->GetSubset(0)->GetForms();
    }
    static const std::vector<FormPtr>& PenRows() { return GetGui()->GetBullPen()->GetForms(); }
    const Performer& At(int i) const { return *list->GetPerformers()[static_cast<size_t>(i)]; }

    // The events of the type that the performers have within set 1.
    int EventsInSet1(int type) const
    {
        int found = 0;
        for (int i = 0; i < kPerformers; ++i)
            for (int count = 1; count < 8; ++count)
                found += At(i).FindEventAt(1, count, type) ? 1 : 0;
        return found;
    }

    PerformerListSingleton* list = nullptr;
    GL_Window* view = nullptr;
};

TEST_F(PerformersMainWindow, AnEnsembleLinedUpTurnsAQuarterOverEightCountsAndEveryStepUndoes)
{
    testsupport::LogCapture log;
    ASSERT_TRUE(Command(wxID_NEW));
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 1);
    ASSERT_EQ(GetDrillSetList().GetCountsForSet(1), 8);
    // The new drill's performer list.
    list = PerformerListSingleton::GetInstance();
    UndoSingleton& undo = *GetUndoSingleton();
    ASSERT_EQ(undo.GetUndoCount(), 0);

    // Twelve trumpets and four flags from an ensemble file: they wait in
    // the bull pen, one row for each instrument.
    ASSERT_TRUE(Command(kNewPerformersTool));
    auto* adding = dynamic_cast<ToolNPPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_NE(adding, nullptr);
    const std::string ensemble = testsupport::TempFolder("band") + "/band.json";
    ASSERT_TRUE(ensembletest::WriteEnsemble(ensemble, {{"musician", "trumpet", 12}, {"guard", "Flag", 4}}));
    prompts->files.push_back(wxString::FromUTF8(ensemble));
    Click(adding->GetLoadButton(), wxEVT_BUTTON);
    ASSERT_EQ(list->GetNumberOfPerformers(), kPerformers);
    ASSERT_EQ(PenRows().size(), 2u);
    const float fieldEdge = GetGui()->GetCanvasDepth() / 20.0f;
    // The line's row, near the far edge of the field.
    const float lineY = fieldEdge - 1.5f;
    for (int i = 0; i < kPerformers; ++i)
    {
        wxString row;
        EXPECT_TRUE(At(i).GetBullPenFormName(row)) << i;
        EXPECT_GT(At(i).GetPositionAtSubset(1, 0).y, fieldEdge) << "beyond the field's far edge: " << i;
    }
    EXPECT_EQ(undo.GetUndoCount(), 1);

    // The top view over the bull pen and the line's place on the field.
    view = ShowTopView();
    const BoundingBox& pen = GetGui()->GetBullPen()->GetBounds();
    // A margin off the window's edges, where a press opens and closes panes.
    const float left = std::min(pen.GetLeftmost().x, -8.0f) - 3.0f;
    const float right = std::max(pen.GetRightmost().x, 8.0f) + 3.0f;
    const float top = pen.GetTopmost().y + 3.0f, bottom = lineY - kMarch - 3.0f;
    Camera& camera = view->GetCamera();
    const wxSize size = view->GetClientSize();
    camera.SetOrthoZoom(std::max((right - left) / static_cast<float>(size.x), (top - bottom) / static_cast<float>(size.y)));
    camera.MoveFocusTo(VECTOR3((left + right) / 2.0f, (top + bottom) / 2.0f, 0.0f));
    view->Refresh();
    testsupport::PumpFor(50);

    // A line of 15 steps drawn with the mouse.
    ASSERT_TRUE(Command(ToolFormLine::kId));
    Drag({VECTOR3(-7.5f, lineY, 0.0f), VECTOR3(0.0f, lineY, 0.0f), VECTOR3(7.5f, lineY, 0.0f)});
    ASSERT_EQ(Forms(1).size(), 1u) << "the line was drawn";
    const FormPtr line = Forms(1)[0];
    // Its creation, then the line as the press left it, before the drag.
    EXPECT_EQ(undo.GetUndoCount(), 3);

    // Everyone selected, and dragged by one of them onto the line.
    ASSERT_TRUE(Command(kPerformerMode));
    ASSERT_TRUE(Command(kSelectAll));
    ASSERT_EQ(list->GetSelectionCount(), kPerformers);
    const VECTOR3 grip = At(3).GetPositionAtSubset(1, 0);
    ASSERT_GT(line->GetNumDots(), kPerformers);
    const VECTOR3 lineStart = line->GetDotList()[0]->GetPosition();
    const VECTOR3 onLine = line->GetDotList()[3]->GetPosition();
    // One from inside the rows: the selection's corners are its handles.
    Drag({grip, (grip + onLine) * 0.5f, onLine + VECTOR3(0.0f, 0.5f, 0.0f), onLine});
    ASSERT_EQ(line->CountPerformers(), kPerformers) << "the line took them";
    for (int i = 0; i < kPerformers; ++i)
    {
        EXPECT_NEAR(At(i).GetPositionAtSubset(1, 0).y, lineStart.y, 0.01f) << i;
        wxString row;
        EXPECT_FALSE(At(i).GetBullPenFormName(row)) << "out of the bull pen: " << i;
    }
    EXPECT_TRUE(PenRows().empty());
    EXPECT_EQ(undo.GetUndoCount(), 4);

    // Set 2, where they stand five steps nearer the front: set 1 is their
    // march there.
    ASSERT_TRUE(Command(kAddSet));
    ASSERT_EQ(GetDrillSetList().GetNumberOfSets(), 2);
    ASSERT_EQ(GetDrillSetList().GetCurrentSet(), 2);
    const VECTOR3 from = At(3).GetPositionAtSubset(2, 0);
    // The line taken in is selected, in the form mode: back to the
    // performers.
    ASSERT_TRUE(Command(kPerformerMode));
    Drag({from, from + VECTOR3(0.0f, -kMarch / 2.0f, 0.0f), from + VECTOR3(0.0f, -kMarch, 0.0f)});
    for (int i = 0; i < kPerformers; ++i)
        EXPECT_NEAR(At(i).GetPositionAtSubset(2, 0).y, lineStart.y - kMarch, 0.2f) << i;
    EXPECT_EQ(undo.GetUndoCount(), 6);

    // The performance detail tool: count 1 of set 1 chosen on the timeline,
    // the tool's range stretched to count 8, the arrow of 90 degrees and the
    // glide step.
    ASSERT_TRUE(Command(kPerformanceDetailTool));
    auto* tool = dynamic_cast<ToolPerformanceDetail*>(ToolSingleton::GetInstance()->GetTool());
    ASSERT_NE(tool, nullptr);
    ToolPDPanel& detail = *tool->GetPDPanel();
    const std::vector<int>& counts = Timeline().GetCountPositions();
    ASSERT_GE(counts.size(), 9u);
    DragOnStrip(wxPoint(counts[1], 12), wxPoint(counts[1], 12));
    ASSERT_EQ(GetDrillSetList().GetCurrentSet(), 1);
    ASSERT_EQ(GetDrillSetList().GetCurrentCount(), 1);
    ToolSingleton::GetInstance()->UpdateToolDisplay();
    const DrillTimeRange& range = Timeline().GetToolRange();
    const wxRect end = range.GetEnd().markerRect;
    DragOnStrip(wxPoint(end.x + end.width / 2, end.y + end.height / 2), wxPoint(counts[8], 12));
    EXPECT_EQ(range.GetStart().count, 1);
    EXPECT_EQ(range.GetStart().set, 1);
    EXPECT_EQ(range.GetEnd().set * 8 + range.GetEnd().count, 16) << "the range ends at count 8";
    Click(detail.GetArrow(ToolPDPanel::kFirstUpperArrow + 4), wxEVT_BUTTON);
    Click(detail.GetRadio(1720)->GetRadioButton(), wxEVT_RADIOBUTTON);
    EXPECT_EQ(undo.GetUndoCount(), 8);
    // The turn runs through the line: the first at count 1, the last at 8.
    const auto* first = dynamic_cast<const CEAngleUpperBody*>(At(0).FindEventAt(1, 1, 1700));
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->GetAngle(), 90.0f);
    EXPECT_EQ(EventsInSet1(1700) + (At(kPerformers - 1).FindEventAt(2, 0, 1700) ? 1 : 0), kPerformers);
    const auto* step = dynamic_cast<const CEMarchingTechnique*>(At(0).FindEventAt(1, 1, 1706));
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(static_cast<int>(step->GetStyle()), 1720);

    // Played in 3D from the front, a frame every quarter count: each figure
    // turns to 90 degrees in its turn while the band marches.
    frame->GetPanelMain()->SetDisplayMode(kPerspective);
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetAutoFitCamera(false);
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetPerformerStyle(40);
    // Close up from the front, on the middle of the line where it stops.
    const float middle = (At(0).GetPositionAtSubset(2, 0).x + At(kPerformers - 1).GetPositionAtSubset(2, 0).x) / 2.0f;
    const float stop = lineStart.y - kMarch;
    camera.SetLocationAndFocus(VECTOR3(middle, stop - 3.5f, 0.9f), VECTOR3(middle, stop + 1.5f, 0.4f));
    testsupport::ScopedSeam<PlaybackClock, ShowClock> clock;
    testsupport::ScopedSeam<DelayedEventQueue::Clock, DelayClock> delays(*clock);
    DrillTimeRange playback;
    playback.SetStart(DrillTime(1, 0, 0));
    playback.SetEnd(DrillTime(2, 4, 0));
    Timeline().SetPlaybackRange(playback);
    list->StartPlayback();
    ASSERT_TRUE(list->IsPlaying());
    const long long quarter = std::lround(15000.0f / GetDrillSetList().GetTempo(1));
    // Playing in 3D built the figures.
    const ModelSet* built = GetGui()->GetModelGroup("James")->GetModelSet(At(0).GetBuiltModelInstance());
    ASSERT_NE(built, nullptr);
    const ModelSet& marcher = *built;
    int strideChanges = 0;
    float lastFeet = 0.0f;
    wxImage turning;
    for (long long t = 0; list->IsPlaying() && t < 20000; t += quarter)
    {
        clock->now = 1700000000000LL + t;
        DelayedEventQueue::GetInstance()->ProcessDue();
        frame->GetPanelMain()->UpdateDisplay();
        if (!list->IsPlaying())
            break;
        const float feet = RightFootAhead(marcher);
        strideChanges += feet * lastFeet < 0.0f ? 1 : 0;
        lastFeet = std::fabs(feet) > 0.03f ? feet : lastFeet;
        // At count 5 the performers whose turn came by count 4 face 90
        // degrees; those whose turn comes at count 6 or later still face the
        // front (a figure leans into the turn of the coming count).
        if (!turning.IsOk() && GetDrillSetList().GetCurrentSet() == 1 && GetDrillSetList().GetCurrentCount() == 5)
        {
            view->Refresh(false);
            view->Update();
            turning = testsupport::CaptureWindow(view);
            for (int i = 0; i < kPerformers; ++i)
            {
                const float turnsAt = 1.0f + static_cast<float>(i) * 7.0f / (kPerformers - 1);
                if (turnsAt <= 4.0f)
                    EXPECT_NEAR(At(i).GetDrawnUpperAngle(), 90.0f, 0.5f) << "turned: " << i;
                else if (turnsAt >= 6.0f)
                    EXPECT_NEAR(At(i).GetDrawnUpperAngle(), 0.0f, 0.5f) << "not yet: " << i;
            }
        }
    }
    list->StopPlayback();
    EXPECT_GE(strideChanges, 4) << "the legs march";
    // At the end everyone has turned and stands in set 2's place.
    GetDrillSetList().SetCurrentSetAndCount(2, 2);
    view->Refresh();
    const wxImage turned =
        testsupport::CaptureWindowWhen(view, [](const wxImage& image) { return FigurePixels(image) > 1500; });
    for (int i = 0; i < kPerformers; ++i)
    {
        EXPECT_NEAR(At(i).GetDrawnUpperAngle(), 90.0f, 0.5f) << i;
        EXPECT_NEAR(At(i).GetPosition().y, lineStart.y - kMarch, 0.2f) << i;
    }
    wxFileName::Mkdir("artefacts", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(turning.IsOk());
    EXPECT_TRUE(turning.SaveFile("artefacts/PerformersTurning.png", wxBITMAP_TYPE_PNG));
    EXPECT_TRUE(turned.SaveFile("artefacts/PerformersTurned.png", wxBITMAP_TYPE_PNG));
    EXPECT_GT(FigurePixels(turned), 1500);

    // Undo, one step at a time, back to the empty drill.
    ASSERT_TRUE(Command(wxID_UNDO));
    EXPECT_EQ(EventsInSet1(1706), 0) << "the glide step";
    EXPECT_GT(EventsInSet1(1700), 0);
    ASSERT_TRUE(Command(wxID_UNDO));
    EXPECT_EQ(EventsInSet1(1700), 0) << "the turn";
    ASSERT_TRUE(Command(wxID_UNDO));
    EXPECT_NEAR(At(0).GetPositionAtSubset(2, 0).y, lineStart.y, 0.01f) << "the march";
    ASSERT_TRUE(Command(wxID_UNDO));
    EXPECT_EQ(GetDrillSetList().GetNumberOfSets(), 1) << "set 2";
    ASSERT_TRUE(Command(wxID_UNDO));
    EXPECT_EQ(line->CountPerformers(), 0) << "off the line";
    EXPECT_EQ(PenRows().size(), 2u) << "back in the bull pen";
    EXPECT_GT(At(0).GetPositionAtSubset(1, 0).y, fieldEdge);
    ASSERT_TRUE(Command(wxID_UNDO));
    ASSERT_EQ(Forms(1).size(), 1u);
    EXPECT_EQ(Forms(1)[0]->GetNumDots(), 1) << "the line's drag";
    ASSERT_TRUE(Command(wxID_UNDO));
    EXPECT_TRUE(Forms(1).empty()) << "the line";
    ASSERT_TRUE(Command(wxID_UNDO));
    EXPECT_EQ(list->GetNumberOfPerformers(), 0) << "the ensemble";
    EXPECT_TRUE(PenRows().empty());
    EXPECT_EQ(undo.GetUndoCount(), 0);
    EXPECT_EQ(log.Count(wxLOG_Error), 0) << log.Messages(wxLOG_Error);
}
} // namespace
