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
    if (renderMode != GL_RENDER || !_uePanel || !_uePanel->GetUniform())
        return;
    Gui* gui = GetGui();
    gui->DrawEditorBackdrop(renderMode);

    // The logo plates, turned towards the figure from either side; the
    // camera lies in the projection, so the identity stands for the field.
    Prop* logo = _uePanel->GetLogoProp();
    glPushMatrix();
    glTranslatef(0.5f, 0.5f, -0.3f);
    glRotatef(-45.0f, 0.0f, 0.0f, 1.0f);
    logo->Draw3D(renderMode, false, VECTOR3(), 1.0f);
    glLoadIdentity();
    glTranslatef(-0.5f, 0.5f, -0.3f);
    glRotatef(45.0f, 0.0f, 0.0f, 1.0f);
    logo->Draw3D(renderMode, false, VECTOR3(), 1.0f);
    glPopMatrix();

    // The tints show for this frame only: each tinted material gets its
    // colours back afterwards.
    struct Tinted
    {
        CalCoreMaterial* material;
        CalCoreMaterial::Color ambient, diffuse, specular;
    };
    std::vector<Tinted> tinted;
    const Uniform& uniform = *_uePanel->GetUniform();
    for (ModelPart* region : _uePanel->GetRegions())
    {
        const int index = uniform.GetMaterialIndex(region->bodyPartId);
        CalCoreMaterial* material =
            region->notHighlighted || index == -1 ? nullptr : _uePanel->GetCoreMaterial(region->bodyPartId, index);
        if (!material)
            continue;
        tinted.push_back({material, material->getAmbientColor(), material->getDiffuseColor(),
                          material->getSpecularColor()});
        ToolUEPanel::SetMaterialColour(*material, region->highlightColour);
    }

    glPushMatrix();
    glTranslatef(0.0f, 0.0f, -0.3f);
    gui->SetCurrentModel(_uePanel->GetModelName(), _uePanel->GetModelInstance());
    glPushMatrix();
    gui->RenderModel(ModelGroup::kLowerPart);
    glPopMatrix();
    glPushMatrix();
    gui->RenderModel(ModelGroup::kUpperPart);
    glPopMatrix();
    glPopMatrix();

    for (const Tinted& t : tinted)
    {
        t.material->setAmbientColor(t.ambient);
        t.material->setDiffuseColor(t.diffuse);
        t.material->setSpecularColor(t.specular);
    }
}
