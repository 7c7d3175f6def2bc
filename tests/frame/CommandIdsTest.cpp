// The main window's command ids against the command table, read without a
// window: a menu item or a toolbar button whose id has no row is dropped
// from its menu (or shows no label) with only a log line, and an event-table
// line for an id that nothing sends is a handler no user can reach.
#include "frame/DrillFrame.h"
#include "frame/commands/CommandIds.h"
#include "frame/commands/CommandTable.h"

#include <gtest/gtest.h>

#include <wx/event.h>
#include <wx/tglbtn.h>

#include <set>
#include <vector>

namespace
{
// The frame's own event table, as the toolkit dispatches from it.
struct FrameEventTable : DrillFrame
{
    static const wxEventTable& Get() { return sm_eventTable; }
};

void CollectIds(const std::vector<commands::MenuEntry>& entries, std::vector<int>& ids)
{
    for (const commands::MenuEntry& entry : entries)
    {
        if (entry.type == commands::MenuEntry::Type::Command)
            ids.push_back(entry.id);
        CollectIds(entry.entries, ids);
    }
}

// Every id the event table answers as a menu command, a button or a toggle,
// ranges spelled out.
std::set<int> AnsweredCommandIds()
{
    std::set<int> ids;
    for (const wxEventTableEntry* entry = FrameEventTable::Get().entries; entry->m_fn; ++entry)
    {
        const wxEventType type = entry->m_eventType;
        if (entry->m_id == wxID_ANY || (type != wxEVT_MENU && type != wxEVT_BUTTON && type != wxEVT_TOGGLEBUTTON))
            continue;
        const int last = entry->m_lastId == wxID_ANY ? entry->m_id : entry->m_lastId;
        for (int id = entry->m_id; id <= last; ++id)
            ids.insert(id);
    }
    return ids;
}
} // namespace

TEST(CommandIdsTest, EveryMenuItemAndToolbarButtonHasOneRow)
{
    std::set<int> rows;
    for (const commands::CommandRow& row : commands::CommandRows())
        EXPECT_TRUE(rows.insert(row.id).second) << "two rows describe command " << row.id;

    for (bool cascade : {false, true})
    {
        std::vector<int> ids;
        for (const commands::MenuLayout& menu : commands::MenuBarLayout(cascade))
            CollectIds(menu.entries, ids);
        for (const commands::ToolbarRow& button : commands::MainToolbarLayout(cascade))
            if (button.id != 0)
                ids.push_back(button.id);
        for (int id : ids)
            EXPECT_NE(commands::FindCommand(id), nullptr) << "command " << id << " has no row";
    }
}

TEST(CommandIdsTest, EveryCommandTheFrameAnswersIsSentBySomething)
{
    const std::vector<int> sent = commands::AllCommandIds(true);
    std::set<int> senders(sent.begin(), sent.end());
    // Sent by the window's other parts: the timeline's own buttons, the
    // recent files' submenu (filled at run time), the application once the
    // window shows, and the arc tool's Convert to Line.
    for (int id : {cmd::kGoToStartButton, cmd::kGoToEndButton, cmd::kPrependSet, cmd::kInit, cmd::kConvertForm})
        senders.insert(id);
    for (int id = cmd::kFirstRecentFile; id <= cmd::kLastRecentFile; ++id)
        senders.insert(id);

    const std::set<int> answered = AnsweredCommandIds();
    ASSERT_FALSE(answered.empty());
    for (int id : answered)
        EXPECT_TRUE(senders.count(id)) << "the frame answers command " << id << ", which nothing sends";
}
