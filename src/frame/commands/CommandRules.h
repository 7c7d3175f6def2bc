#pragma once
// Which commands of the main window are enabled or checked, as one pure
// function of a small picture of the document. The frame's update handlers
// gather the picture and apply the answer; tests give the picture directly.

#include "frame/commands/CommandIds.h"

#include <optional>

namespace commands
{
// What the rules look at. The defaults are a new drill of one set with
// nothing selected, copied or undoable.
struct DocumentState
{
    int set = 1;
    int subset = 0;
    int countInSubset = 0;
    int numberOfSets = 1;
    // Performers in the selection group.
    int selectionCount = 0;
    bool hiddenPerformers = false;
    bool copiedPositions = false;
    bool copiedForms = false;
    // A form of the current set is selected.
    bool formSelected = false;
    int toolMode = cmd::kPerformerMode;
    // The current tool keeps its own undo stacks, and what they hold.
    bool toolHasLocalUndo = false;
    bool toolCanUndo = false;
    bool toolCanRedo = false;
    bool globalUndo = false;
    bool globalRedo = false;
    // 0 normal, 1 slow, 2 fast.
    int playbackSpeed = 0;
    bool looping = false;
    bool playing = false;
    bool toolHoldsMouse = false;
    bool musicLoaded = false;
    // 0 where the scene does not say.
    int selectionType = 0;
    int snapType = 0;
    int displayMode = cmd::kTopView;
};

// The state a command's menu item and buttons take; an empty value leaves
// that side as it is.
struct CommandUiState
{
    std::optional<bool> enabled;
    std::optional<bool> checked;
};

CommandUiState CommandUiRule(int id, const DocumentState& state);

// The picture of the open document, read from the set list, the performer
// list, the tool registry, the undo stacks and the settings.
DocumentState CurrentDocumentState();
} // namespace commands
