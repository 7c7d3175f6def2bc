// The tools tell the windows of what they drew through the refresh seam, as
// every other edit does: the hosts' redraw (the new drill wizard's among them)
// and the editors' own undo and redo announce the drawing, never a frame
// reached on the side.
#include "support/RecordingRefresh.h"
#include "support/ScopedSeam.h"
#include "tools/framework/ToolPanelEditor.h"
#include "tools/print/PrintToolHost.h"
#include "tools/show/ShowManagerHost.h"
#include "tools/view/ViewToolHost.h"
#include "undo/UndoAction.h"
#include "undo/UndoSingleton.h"
#include "wizard/NewDrillHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
using testsupport::RecordingRefresh;
using testsupport::ScopedSeam;

const std::vector<std::string> kDrawing{"DrawingChanged"};

TEST(ToolRedrawTest, EachHostsRedrawAnnouncesTheDrawingOnce)
{
    const std::vector<std::pair<const char*, std::function<void()>>> hosts{
        {"print", [] { PrintToolHost().UpdateDisplay(); }},
        {"view", [] { ViewToolHost().UpdateDisplay(); }},
        {"show", [] { ShowManagerHost().UpdateDisplay(); }},
        {"new drill", [] { NewDrillHost().UpdateDisplay(); }},
    };
    for (const auto& [name, redraw] : hosts)
    {
        ScopedSeam<ViewRefresh, RecordingRefresh> refresh;
        redraw();
        EXPECT_EQ(refresh->calls, kDrawing) << name;
    }
}

class Toggle : public UndoAction
{
public:
    explicit Toggle(bool& on) : _on(on) {}
    void HandleUndo() override { _on = !_on; }

private:
    bool& _on;
};

TEST(ToolRedrawTest, AnEditorsUndoAndRedoEachAnnounceTheDrawingAndLeaveTheDrillsStackAlone)
{
    GetUndoSingleton()->ClearAll();
    ToolPanelEditor editor;
    bool on = true;
    editor.GetUndoStack().AddUndo(std::make_unique<Toggle>(on));
    on = false;

    ScopedSeam<ViewRefresh, RecordingRefresh> refresh;
    EXPECT_TRUE(editor.Undo());
    EXPECT_TRUE(on);
    EXPECT_EQ(refresh->calls, kDrawing);
    refresh->calls.clear();
    EXPECT_TRUE(editor.Redo());
    EXPECT_FALSE(on);
    EXPECT_EQ(refresh->calls, kDrawing);
    EXPECT_FALSE(GetUndoSingleton()->HasUndo());
    EXPECT_FALSE(GetUndoSingleton()->HasRedo());
}
} // namespace
