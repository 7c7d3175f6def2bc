/*
 * Sets up and draws a small scene around one model set: the figure in the middle and a single
 * board prop drawn twice behind it. The constructor takes the set from the kind's group and keeps
 * it by pointer; later calls turn that pointer back into an index for the Gui and the group.
 * Animation and rendering act on the Gui's current model, so the figure has to be made current
 * before them. LockCamera and ReleaseCamera work as a pair around one pushed camera view.
 */
#include "tools/equipment/EditorPreview.h"

#include "app/GlobalSettings.h"
#include "equipment/Prop.h"
#include "models/ModelGroup.h"
#include "performers/PerformerList.h"
#include "view/Camera.h"
#include "view/Gui.h"

#include <wx/image.h>

#include <GL/gl.h>

EditorPreview::EditorPreview(Gui& gui, const wxString& kind) : _gui(gui), _kind(kind)
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    // Read before the option is switched on, since the destructor writes this value back; the
    // other way round the option would stay on after closing.
    savedPropTexturesEnabled = settings->GetPropTexturesEnabled();
    settings->SetPropTexturesEnabled(true);
    CreateLogoProp();
    const int instance = _gui.NewModelSetInstance(_kind);
    ModelGroup* group = _gui.GetModelGroup(_kind);
    _figure = group ? group->GetModelSet(instance) : nullptr;
    MakeCurrent();
}

int EditorPreview::GetModelInstance() const
{
    // Looked up afresh on each call, so the answer stays right when an earlier set goes and the
    // figure slides from, say, index 3 to 2.
    ModelGroup* group = _figure ? _gui.GetModelGroup(_kind) : nullptr;
    return group ? group->IndexOfModelSet(_figure) : -1;
}

EditorPreview::~EditorPreview()
{
    ReleasePreviewModel();
    DeleteLogoProp();
    GlobalSettings::GetInstance()->SetPropTexturesEnabled(savedPropTexturesEnabled);
}

void EditorPreview::CreateLogoProp()
{
    // A black box whose front and back faces carry the banner.
    logoProp = std::make_unique<Prop>(VECTOR3(0.35f, 0.1f, 0.1f), VECTOR3(0.0f, 0.0f, 0.0f));
}

void EditorPreview::DeleteLogoProp()
{
    logoProp.reset();
}

void EditorPreview::ReleasePreviewModel()
{
    // Has to come before _figure is cleared, as GetModelInstance answers -1 without it and the set
    // would be left behind.
    const int instance = GetModelInstance();
    _figure = nullptr;
    if (instance < 0)
        return;
    ModelGroup* group = _gui.GetModelGroup(_kind);
    _gui.SetCurrentModel(_kind, instance);
    group->DeleteModelSetInstance(instance);
    // With instance 2 deleted, the set that stood at 3 is now at 2, so performers pointing above 2
    // have to follow.
    PerformerListSingleton::GetInstance()->LowerModelInstancesAbove(_kind, instance);
}

void EditorPreview::MakeCurrent()
{
    _gui.SetCurrentModel(_kind, GetModelInstance());
}

void EditorPreview::SetUniform()
{
    if (ModelGroup* group = _gui.GetModelGroup(_kind))
        group->SetUniformByName(GetModelInstance(), wxString("Stridera"));
}

bool EditorPreview::SetBanner(const wxImage& banner)
{
    const bool valid = banner.IsOk();
    for (int face : {0, 1})
    {
        // Each face gets its own deep copy, because plain wxImage copies share their pixel data.
        if (valid)
            logoProp->SetTexture(banner.Copy(), face);
        logoProp->GetFace(face).SetEnabled(valid);
    }
    return valid;
}

void EditorPreview::LockCamera(Camera& camera)
{
    camera.PushView();
    camera.SetMode(Camera::kModePerspective);
    camera.SetMaxZoom(kMaxZoom, Camera::kModePerspective);
    camera.SetMode(Camera::kModePerspectiveFast);
    camera.SetModeLocked(true);
    camera.SetMouseEnabled(false);
    camera.SetLocationAndFocus(VECTOR3(-0.6f, -0.6f, 0.6f), VECTOR3(0.0f, 0.0f, 0.0f));
}

void EditorPreview::ReleaseCamera(Camera& camera)
{
    camera.SetModeLocked(false);
    camera.PopView();
}

void EditorPreview::DrawBoards(unsigned int renderMode)
{
    if (renderMode != GL_RENDER)
        return;
    // Two boards behind the figure, mirrored about the plane x = 0.
    glPushMatrix();
    glTranslatef(0.5f, 0.5f, kFloor);
    glRotatef(-45.0f, 0.0f, 0.0f, 1.0f);
    logoProp->Draw3D(renderMode, false, VECTOR3(), 1.0f);
    // Drops the first board's offset and turn, which would otherwise carry into the second; the
    // outer pop brings the caller's matrix back.
    glLoadIdentity();
    glTranslatef(-0.5f, 0.5f, kFloor);
    glRotatef(45.0f, 0.0f, 0.0f, 1.0f);
    logoProp->Draw3D(renderMode, false, VECTOR3(), 1.0f);
    glPopMatrix();
}

void EditorPreview::DrawBackdrop(unsigned int renderMode)
{
    if (renderMode == GL_RENDER)
        _gui.DrawEditorBackdrop(renderMode);
}

void EditorPreview::DrawFigure(unsigned int renderMode)
{
    if (renderMode != GL_RENDER)
        return;
    glPushMatrix();
    glTranslatef(0.0f, 0.0f, kFloor);
    // RenderModel is told only the part, so the figure must be the current model by now.
    MakeCurrent();
    for (int part : {ModelGroup::kLowerPart, ModelGroup::kUpperPart})
    {
        glPushMatrix();
        _gui.RenderModel(part);
        glPopMatrix();
    }
    glPopMatrix();
}

void EditorPreview::Advance()
{
    _gui.UpdateModelAnimation(kFrameStep, ModelGroup::kBothParts);
}
