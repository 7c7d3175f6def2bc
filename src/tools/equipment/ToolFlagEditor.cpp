/*
 * Registers the flag tool, creates its panel and draws the preview, with the editor's tint applied
 * for part of each frame. The camera is locked when the panel is created and released by the
 * destructor.
 */
#include "tools/equipment/ToolFlagEditor.h"

#include "tools/equipment/ToolFEPanel.h"
#include "tools/framework/ToolFactory.h"
#include "undo/EditStep.h"
#include "view/Gui.h"

#include <GL/gl.h>

namespace
{
ToolRegistration flagEditorRegistration(ToolFlagEditor::kId,
                                        [](const ToolCreation&) { return std::make_unique<ToolFlagEditor>(); });
} // namespace

ToolFlagEditor::ToolFlagEditor() : Tool(false), gui(GetGui()) {}

ToolFlagEditor::~ToolFlagEditor()
{
    // The camera was locked only if a panel was made.
    if (panel)
        EditorPreview::ReleaseCamera(*gui->GetCamera());
}

ToolPanel* ToolFlagEditor::CreateToolPanel(wxWindow* frame)
{
    panel = new ToolFEPanel(frame, this);
    _panel = panel;
    panel->SetUpPreviewCamera();
    FinishEdit(Shown::Drawing);
    return panel;
}

void ToolFlagEditor::Draw(unsigned int renderMode)
{
    if (renderMode != GL_RENDER || !panel || !panel->HasEditor())
        return;
    FlagEditor& editor = panel->GetEditor();
    EditorPreview& preview = editor.GetPreview();
    preview.DrawBoards(renderMode);
    // The boards are already drawn, so the tint covers just the backdrop and the figure.
    // TintForFrame and RestoreAfterFrame must stay paired around them, with no return in between.
    editor.TintForFrame();
    preview.DrawBackdrop(renderMode);
    preview.DrawFigure(renderMode);
    editor.RestoreAfterFrame();
    preview.Advance();
}
