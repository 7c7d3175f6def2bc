// The set and subset commands on a small drill without a window: each
// changes the structure as it says, undo gives back the drill as it was and
// redo the drill as the command left it; a command that stops records
// nothing.
#include "CommandDrill.h"

#include "frame/commands/EditCommands.h"
#include "frame/commands/SetCommands.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CountControl.h"
#include "motion/CountEvent.h"
#include "motion/CountObject.h"
#include "motion/MotionControl.h"
#include "performers/PerformerSetData.h"
#include "performers/PerformerGroup.h"
#include "sets/DrillSet.h"
#include "support/PromptsDouble.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolPanel.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UndoSingleton.h"

#include <wx/frame.h>

#include <functional>
#include <memory>
#include <vector>

namespace
{
struct Position
{
    int set;
    int count;
};

struct StructureCase
{
    const char* name;
    Position at;
    std::vector<int> selected;
    std::function<void(commands::CommandContext&)> command;
    // What the command left, checked before the undo.
    std::function<void()> check;
};

int Subsets(int set)
{
    return GetDrillSetList().GetDrillSetAt(set)->GetNumberOfSubsets();
}

VECTOR3 Dot(int number, int set, int subset)
{
    return FindPerformer(number)->GetPositionAtSubset(set, subset);
}

DrillSetListSingleton& Sets()
{
    return GetDrillSetList();
}

using C = commands::CommandContext;

const StructureCase kStructureCases[] = {
    {"AddAtTheStartOfSet2", {2, 0}, {}, [](C& c) { EXPECT_TRUE(commands::AddSet(c)); },
     [] {
         EXPECT_EQ(Sets().GetNumberOfSets(), 5);
         EXPECT_EQ(Sets().GetCurrentSet(), 3);
         EXPECT_EQ(Sets().GetCurrentCount(), 0);
     }},
    {"AddAtTheStartOfTheLastSet", {4, 0}, {}, [](C& c) { EXPECT_TRUE(commands::AddSet(c)); },
     [] {
         EXPECT_EQ(Sets().GetNumberOfSets(), 5);
         EXPECT_EQ(Sets().GetCurrentSet(), 5);
     }},
    {"AddAtCount5OfASetWithoutSubsets", {2, 5}, {}, [](C& c) { EXPECT_TRUE(commands::AddSet(c)); },
     [] {
         EXPECT_EQ(Sets().GetNumberOfSets(), 5);
         EXPECT_EQ(Sets().GetCountsForSet(2), 5);
         EXPECT_EQ(Sets().GetCountsForSet(3), 3);
         EXPECT_EQ(Sets().GetCurrentSet(), 3);
         EXPECT_EQ(Sets().GetCurrentCount(), 0);
     }},
    {"DeleteSet3Of4", {3, 0}, {}, [](C& c) { EXPECT_TRUE(commands::DeleteSet(c)); },
     [] {
         EXPECT_EQ(Sets().GetNumberOfSets(), 3);
         EXPECT_EQ(Sets().GetCountsForSet(2), 16) << "set 2 takes the deleted set's counts";
         EXPECT_EQ(Dot(1, 3, 0), VECTOR3(2.0f, 12.0f, 0.0f)) << "the old set 4 is set 3";
     }},
    // Standing inside the subset: its undo puts it back where it began.
    {"DeleteASubsetFromItsMiddle", {1, 6}, {}, [](C& c) { EXPECT_TRUE(commands::DeleteSet(c)); },
     [] {
         EXPECT_EQ(Subsets(1), 1);
         EXPECT_EQ(Sets().GetCountsForSet(1), 8);
         EXPECT_EQ(Sets().GetCurrentSet(), 1);
     }},
    {"ConvertSet2ToSubsetsOfSet1", {2, 0}, {}, [](C& c) { commands::ConvertSetToSubset(c); },
     [] {
         EXPECT_EQ(Sets().GetNumberOfSets(), 3);
         EXPECT_EQ(Subsets(1), 3);
     }},
    {"ConvertSubset1OfSet1ToASet", {1, 4}, {}, [](C& c) { commands::ConvertSubsetToSet(c); },
     [] {
         EXPECT_EQ(Sets().GetNumberOfSets(), 5);
         EXPECT_EQ(Subsets(1), 1);
         EXPECT_EQ(Sets().GetCountsForSet(2), 4);
     }},
    {"RemoveTheSelectionFromSubset1", {1, 4}, {1}, [](C& c) { commands::RemoveSelectedFromSubset(c); },
     [] {
         EXPECT_EQ(Dot(1, 1, 1), Dot(1, 1, 0)) << "the removed performer stands at the subset's start";
         EXPECT_EQ(Dot(2, 1, 1), VECTOR3(4.0f, 2.0f, 0.0f));
     }},
    // The undo puts back the dots of the performers that were not selected.
    {"CropSubset1ToTheSelection", {1, 4}, {1}, [](C& c) { commands::CropSelectedFromSubset(c); },
     [] {
         EXPECT_EQ(Dot(1, 1, 1), VECTOR3(2.0f, 2.0f, 0.0f));
         EXPECT_EQ(Dot(2, 1, 1), Dot(2, 1, 0));
     }},
    {"InsertASubsetAtCount5OfSet2", {2, 5}, {}, [](C& c) { EXPECT_TRUE(commands::InsertSubset(c)); },
     [] {
         EXPECT_EQ(Subsets(2), 2);
         EXPECT_EQ(Sets().GetCountsForSubset(2, 0), 5);
         EXPECT_EQ(Sets().GetCountsForSubset(2, 1), 3);
     }},
};

class SetCommandUndoTest : public CommandDrill, public ::testing::WithParamInterface<StructureCase>
{
protected:
    // What the windows were told of the edit since the last look: beside
    // the position, which each step sets anew, and the page's text boxes,
    // laid out again where a subset's page content is put back.
    std::vector<std::string> Told()
    {
        std::vector<std::string> told;
        for (const std::string& call : refresh->calls)
            if (call.rfind("PositionChanged", 0) != 0 && call.rfind("PageContentChanged", 0) != 0)
                told.push_back(call);
        refresh->calls.clear();
        return told;
    }
};

// A tool whose panel will not close.
class StubbornTool : public Tool
{
public:
    explicit StubbornTool(wxWindow* parent)
    {
        _panel = new ToolPanel(parent, false, false);
        _panel->Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) { event.Veto(); });
    }
};

struct HoldsMouse : Tool
{
    bool IsMouseExclusive() const override { return true; }
};

// Adding a set at the start of a set that has further subsets: the set list
// moves them into the set after the new one, and the performers' paths, dots
// and count events for them must move with them.
class AddSetTimelineTest : public CommandDrill, public ::testing::WithParamInterface<int>
{
protected:
    void SetUp() override
    {
        CommandDrill::SetUp();
        // Set 3 and the last set get subsets of their own, with dots and
        // events inside them; set 1 starts with an event.
        SplitWithDot(3, 3, 10.0f);
        SplitWithDot(4, 5, 15.0f);
        for (const auto& performer : PerformerListSingleton::GetPerformers())
        {
            performer->AddCountEvent(1, 0, new CEMarchingTechnique(MarchingStyle::crab));
            performer->AddCountEvent(3, 5, new CEMarchingTechnique(MarchingStyle::bicycle));
            performer->AddCountEvent(4, 6, new CEMarchingTechnique(MarchingStyle::crab));
        }
    }

    static void SplitWithDot(int set, int count, float y)
    {
        Sets().InsertSubsetAtCount(set, count);
        for (const auto& performer : PerformerListSingleton::GetPerformers())
        {
            performer->InsertSubset(set, 1, count);
            performer->SetPositionFromVector(VECTOR3(performer->GetPositionAtSubset(set, 0).x, y, 0.0f), set, 1);
        }
    }

    // Each set as text: its subsets' counts, then for every performer its dot
    // at every count, its subset records and its count events.
    static std::vector<std::string> Timeline()
    {
        std::vector<std::string> timeline;
        for (int set = 1; set <= Sets().GetNumberOfSets(); ++set)
        {
            std::ostringstream text;
            for (int subset = 0; subset < Subsets(set); ++subset)
                text << Sets().GetCountsForSubset(set, subset) << " ";
            for (const auto& performer : PerformerListSingleton::GetPerformers())
            {
                text << "\n " << performer->GetName() << ":";
                for (int count = 0; count < Sets().GetCountsForSet(set); ++count)
                {
                    const VECTOR3 dot = performer->GetPositionAtCount(set, count);
                    text << " (" << dot.x << "," << dot.y << ")";
                }
                const PerformerSetData* data = performer->GetSetData(set);
                if (!data)
                    continue;
                text << " records " << data->GetNumberOfSubsetData();
                for (const auto& [count, object] : data->GetMotionControl()->GetCountControl()->GetCountObjects())
                    for (const CountEvent* event : object->GetEvents())
                        text << " event " << count << ":" << event->GetType();
            }
            timeline.push_back(text.str());
        }
        return timeline;
    }
};

const int kSetsWithSubsets[] = {1, 3, 4};
const char* const kOpeningEvent = " event 0:1706";

class SetCommandsTest : public CommandDrill
{
protected:
    static int UndoCount() { return GetUndoSingleton()->GetUndoCount(); }
};
} // namespace

TEST_P(SetCommandUndoTest, UndoGivesBackTheDrillAndRedoTheChange)
{
    const StructureCase& c = GetParam();
    Sets().SetCurrentSetAndCount(c.at.set, c.at.count);
    for (int number : c.selected)
        PerformerListSingleton::GetInstance()->SelectPerformerByName(std::to_string(number), false);
    const std::string before = Structure();
    commands::CommandContext context = Context();
    refresh->calls.clear();
    c.command(context);
    c.check();
    const std::string after = Structure();
    ASSERT_NE(after, before);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), 1) << "one undo step";
    // The windows hear of the change once, alike when it is done, undone
    // and redone: the tool display, the timeline and both views follow.
    const std::vector<std::string> structure{"StructureChanged"};
    EXPECT_EQ(Told(), structure) << "doing";
    commands::Undo(context);
    EXPECT_EQ(Structure(), before);
    EXPECT_EQ(Told(), structure) << "undoing";
    commands::Redo(context);
    EXPECT_EQ(Structure(), after);
    EXPECT_EQ(Told(), structure) << "redoing";
}

INSTANTIATE_TEST_SUITE_P(SetCommands, SetCommandUndoTest, ::testing::ValuesIn(kStructureCases),
                         [](const ::testing::TestParamInfo<StructureCase>& info) { return info.param.name; });

TEST_F(SetCommandsTest, CommandsThatStopEarlyRecordNothing)
{
    commands::CommandContext context = Context();
    const std::string before = Structure();

    // A subset starts at count 4 of set 1 already; nothing starts at count 0.
    Sets().SetCurrentSetAndCount(1, 4);
    EXPECT_FALSE(commands::AddSet(context));
    EXPECT_FALSE(commands::InsertSubset(context));
    Sets().SetCurrentSetAndCount(2, 0);
    EXPECT_FALSE(commands::InsertSubset(context));
    // No selection.
    Sets().SetCurrentSetAndCount(1, 4);
    commands::RemoveSelectedFromSubset(context);
    commands::CropSelectedFromSubset(context);
    // A tool that holds the mouse blocks deleting.
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<HoldsMouse>(), 7);
    EXPECT_FALSE(commands::DeleteSet(context));
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);

    EXPECT_EQ(Structure(), before);
    EXPECT_EQ(UndoCount(), 0);
    EXPECT_EQ(refresh->Count("StructureChanged"), 0);
}

TEST_F(SetCommandsTest, TheOnlySetIsNotDeleted)
{
    Sets().Clear();
    Sets().AddNewSet(8, -1, false, true);
    Sets().SetCurrentSetAndCount(1, 0);
    commands::CommandContext context = Context();
    EXPECT_FALSE(commands::DeleteSet(context));
    EXPECT_EQ(Sets().GetNumberOfSets(), 1);
    EXPECT_EQ(UndoCount(), 0);
}

TEST_F(SetCommandsTest, ADeletionTheToolRefusesLeavesNoUndoStep)
{
    wxFrame* window = new wxFrame(nullptr, wxID_ANY, "tool");
    ToolSingleton::GetInstance()->SetCurrentTool(std::make_unique<StubbornTool>(window), 811);
    Sets().SetCurrentSetAndCount(3, 0);
    const std::string before = Structure();
    commands::CommandContext context = Context();
    EXPECT_FALSE(commands::DeleteSet(context));
    EXPECT_EQ(Structure(), before);
    // Undo would otherwise put back a set that was never deleted.
    EXPECT_EQ(UndoCount(), 0);
    ToolSingleton::GetInstance()->SetCurrentTool(nullptr, 0);
    window->Destroy();
}

TEST_F(SetCommandsTest, GoToSetOffersTheNumbersFromTheStartingSet)
{
    auto prompts = PromptsDouble::Install();
    Sets().SetStartingSet(10);
    Sets().SetCurrentSetAndCount(2, 3);
    commands::CommandContext context = Context();

    commands::GoToSet(context); // cancelled
    EXPECT_EQ(Sets().GetCurrentSet(), 2);
    EXPECT_EQ(FrameRedraws(), 0);

    prompts->numberAnswer = 12;
    commands::GoToSet(context);
    ASSERT_EQ(prompts->numbers.size(), 2u);
    EXPECT_EQ(prompts->numbers[1].value, 10) << "it starts at the first set, not at the current one";
    EXPECT_EQ(prompts->numbers[1].min, 10);
    EXPECT_EQ(prompts->numbers[1].max, 13);
    EXPECT_EQ(Sets().GetCurrentSet(), 3);
    EXPECT_EQ(Sets().GetCurrentCount(), 0);
    EXPECT_EQ(FrameRedraws(), 1);
}

TEST_P(AddSetTimelineTest, EveryPerformerKeepsItsTimelineThroughAddUndoAndRedo)
{
    const int set = GetParam();
    Sets().SetCurrentSetAndCount(set, 0);
    const std::vector<std::string> before = Timeline();
    ASSERT_NE(before[0].find(kOpeningEvent), std::string::npos);
    std::vector<VECTOR3> starts;
    for (const auto& performer : PerformerListSingleton::GetPerformers())
        starts.push_back(performer->GetStartPosition(set));
    commands::CommandContext context = Context();
    ASSERT_TRUE(commands::AddSet(context));

    const std::vector<std::string> after = Timeline();
    ASSERT_EQ(after.size(), before.size() + 1);
    for (int s = 1; s < set; ++s)
        EXPECT_EQ(after[s - 1], before[s - 1]) << "set " << s;
    // The set added holds every performer where the set began; that set and
    // those after it follow, every subset, dot and event as they were. (At
    // the first set the events of the drill's start stay at its start.)
    for (std::size_t p = 0; p < starts.size(); ++p)
        for (int count = 0; count < Sets().GetCountsForSet(set); ++count)
            EXPECT_EQ(PerformerListSingleton::GetPerformers()[p]->GetPositionAtCount(set, count), starts[p]);
    for (int s = set; s <= static_cast<int>(before.size()); ++s)
    {
        std::string moved = before[s - 1];
        // The events that open the drill go to the set that now opens it.
        if (s == 1)
        {
            EXPECT_NE(after[0].find(kOpeningEvent), std::string::npos);
            for (std::size_t at; (at = moved.find(kOpeningEvent)) != std::string::npos;)
                moved.erase(at, std::string(kOpeningEvent).size());
        }
        EXPECT_EQ(after[s], moved) << "set " << s << " is now set " << s + 1;
    }

    GetUndoSingleton()->Undo();
    EXPECT_EQ(Timeline(), before);
    GetUndoSingleton()->Redo();
    EXPECT_EQ(Timeline(), after);
}

INSTANTIATE_TEST_SUITE_P(SetCommands, AddSetTimelineTest, ::testing::ValuesIn(kSetsWithSubsets),
                         [](const ::testing::TestParamInfo<int>& info) { return "AtSet" + std::to_string(info.param); });
