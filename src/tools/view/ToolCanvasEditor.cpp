/*
 * Registers the canvas editor tool and ties the main view's mode to it: making the panel switches
 * the view, and destroying the tool switches it back.
 */
#include "tools/view/ToolCanvasEditor.h"

#include "core/SeamSlot.h"
#include "core/ToolIds.h"
#include "tools/framework/ToolFactory.h"
#include "tools/view/ToolCEPanel.h"
#include "tools/view/ViewToolHost.h"

namespace
{
constexpr int kEditorView = 703;
ToolRegistration canvasEditorRegistration(toolid::kCanvasEditor,
                                          [](const ToolCreation&) { return std::make_unique<ToolCanvasEditor>(); });
} // namespace

ToolCanvasEditor::~ToolCanvasEditor()
{
    // Runs even if no panel was ever made, and needs the view host to be there still when the tool
    // goes.
    SeamSlot<ViewToolHost>::Get().RestoreTopView();
}

ToolPanel* ToolCanvasEditor::CreateToolPanel(wxWindow* frame)
{
    auto* panel = new ToolCEPanel(frame);
    panel->SetTool(this);
    _panel = panel;
    SeamSlot<ViewToolHost>::Get().SetViewMode(kEditorView, false);
    return panel;
}
