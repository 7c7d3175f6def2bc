#include "tools/equipment/ToolUniformEditor.h"

#include "core/ToolIds.h"
#include "equipment/Prop.h"
#include "equipment/Uniform.h"
#include "models/ModelGroup.h"
#include "models/ModelPart.h"
#include "tools/equipment/ToolUEPanel.h"
#include "tools/framework/ToolFactory.h"
#include "undo/EditStep.h"
#include "view/Gui.h"

#include <GL/gl.h>
#include <cal3d/corematerial.h>

#include <vector>

namespace
{
ToolRegistration uniformEditorRegistration(toolid::kUniformEditor,
                                           [](const ToolCreation&) { return std::make_unique<ToolUniformEditor>(); });

struct TintedMaterial
{
    CalCoreMaterial* material;
    CalCoreMaterial::Color ambient, diffuse, specular;
};

// The logo plates, turned towards the figure from either side; the camera
// lies in the projection, so the identity stands for the field.
void DrawLogoPlates(Prop& logo, unsigned int renderMode)
{
    glPushMatrix();
    glTranslatef(0.5f, 0.5f, -0.3f);
    glRotatef(-45.0f, 0.0f, 0.0f, 1.0f);
    logo.Draw3D(renderMode, false, VECTOR3(), 1.0f);
    glLoadIdentity();
    glTranslatef(-0.5f, 0.5f, -0.3f);
    glRotatef(45.0f, 0.0f, 0.0f, 1.0f);
    logo.Draw3D(renderMode, false, VECTOR3(), 1.0f);
    glPopMatrix();
}

// Gives each tinted region's material of the panel's uniform its region's
// tint; the colours it had come back in the list.
std::vector<TintedMaterial> TintRegions(ToolUEPanel& panel)
{
    std::vector<TintedMaterial> tinted;
    const Uniform* uniform = panel.GetUniform();
    if (!uniform)
        return tinted;
    for (ModelPart* region : panel.GetRegions())
    {
        const int index = uniform->GetMaterialIndex(region->bodyPartId);
        CalCoreMaterial* material =
            region->notHighlighted || index == -1 ? nullptr : panel.GetCoreMaterial(region->bodyPartId, index);
        if (!material)
            continue;
        tinted.push_back({material, material->getAmbientColor(), material->getDiffuseColor(),
                          material->getSpecularColor()});
        ToolUEPanel::SetMaterialColour(*material, region->highlightColour);
    }
    return tinted;
}

void DrawFigure(const ToolUEPanel& panel)
{
    Gui* gui = GetGui();
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, -0.3f);
    gui->SetCurrentModel(panel.GetModelName(), panel.GetModelInstance());
    glPushMatrix();
    gui->RenderModel(ModelGroup::kLowerPart);
    glPopMatrix();
    glPushMatrix();
    gui->RenderModel(ModelGroup::kUpperPart);
    glPopMatrix();
    glPopMatrix();
}
} // namespace

ToolUniformEditor::ToolUniformEditor() : Tool(false), _gui(GetGui()) {}

ToolUniformEditor::~ToolUniformEditor()
{
    Camera* camera = GetGui()->GetCamera();
    camera->SetModeLocked(false);
    camera->PopView();
}

ToolPanel* ToolUniformEditor::CreateToolPanel(wxWindow* frame)
{
    _uePanel = new ToolUEPanel(frame);
    _panel = _uePanel;
    _uePanel->SetTool(this);
    GetGui()->GetCamera()->PushView();
    _uePanel->SetPreviewCamera();
    FinishEdit(Shown::Drawing);
    return _uePanel;
}

void ToolUniformEditor::UpdateToolDisplay()
{
    if (_uePanel)
        _uePanel->UpdateToolDisplay();
}

void ToolUniformEditor::Draw(unsigned int renderMode)
{
    // Without a uniform the backdrop, the plates and the figure in the
    // kind's own materials are drawn all the same, untinted.
    if (renderMode != GL_RENDER || !_uePanel)
        return;
    GetGui()->DrawEditorBackdrop(renderMode);
    DrawLogoPlates(*_uePanel->GetLogoProp(), renderMode);
    // The tints show for this frame only: each tinted material gets its
    // colours back afterwards.
    const std::vector<TintedMaterial> tinted = TintRegions(*_uePanel);
    // A panel without a figure (its kind did not load) has none to draw.
    if (_uePanel->GetModelInstance() >= 0)
        DrawFigure(*_uePanel);
    for (const TintedMaterial& t : tinted)
    {
        t.material->setAmbientColor(t.ambient);
        t.material->setDiffuseColor(t.diffuse);
        t.material->setSpecularColor(t.specular);
    }
}
