/*
 * Registers the drum set tool, creates its panel, and draws the panel's preview in each render
 * pass. CreateToolPanel locks the camera through the panel, and the destructor releases it.
 */
#include "tools/equipment/ToolDrumEditor.h"

#include "tools/equipment/ToolDEPanel.h"
#include "tools/framework/ToolFactory.h"
#include "undo/EditStep.h"
#include "view/Gui.h"

#include <GL/gl.h>

namespace
{
ToolRegistration drumEditorRegistration(ToolDrumEditor::kId,
                                        [](const ToolCreation&) { return std::make_unique<ToolDrumEditor>(); });
} // namespace

ToolDrumEditor::ToolDrumEditor() : Tool(false), gui(GetGui()) {}

ToolDrumEditor::~ToolDrumEditor()
{
    // Without a panel the camera was never locked. The pointer is only tested here, not followed.
    if (panel)
        EditorPreview::ReleaseCamera(*gui->GetCamera());
}

ToolPanel* ToolDrumEditor::CreateToolPanel(wxWindow* frame)
{
    panel = new ToolDEPanel(frame, this);
    _panel = panel;
    panel->SetUpPreviewCamera();
    FinishEdit(Shown::Drawing);
    return panel;
}

void ToolDrumEditor::Draw(unsigned int renderMode)
{
    // GetEditor dereferences a pointer that is emptied when the panel closes, hence the HasEditor
    // test.
    if (renderMode != GL_RENDER || !panel || !panel->HasEditor())
        return;
    EditorPreview& preview = panel->GetEditor().GetPreview();
    preview.DrawBoards(renderMode);
    preview.DrawBackdrop(renderMode);
    preview.DrawFigure(renderMode);
    preview.Advance();
}
