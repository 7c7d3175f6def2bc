/*
 * Draws the selected props with outlines, picks and drags the parts of a combined prop, and keeps
 * the field camera on the current carrier. Draw lays down nested OpenGL names; SetHits reads them
 * back as carrier index, part index and rotate-handle names, and OnMouseMotion moves or turns the
 * part those hits point to. The fields currentIndex, currentPart and multiMode are shared by
 * drawing, picking and the commands. SetHits has to run before a drag, because it records the undo
 * state and the motion handler records none.
 */
#include "tools/equipment/ToolProps.h"

#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "frame/DrillFrame.h"
#include "frame/ToggleToolbar.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/EventState.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "tools/equipment/ToolPrPanel.h"
#include "tools/framework/ToolFactory.h"
#include "undo/EditStep.h"
#include "view/Camera.h"
#include "view/Gui.h"

#include <GL/gl.h>
#include <wx/log.h>

namespace
{
ToolRegistration propsRegistration(ToolProps::kToolId, [](const ToolCreation&) { return std::make_unique<ToolProps>(); });

constexpr GLuint kNameEnsemble = 204;

struct Outline
{
    VECTOR3 colour;
    float width;
};
// In multi mode these two mark the parts: blue and thick for the current one, red and thin for the
// others. Outside it they mark whole props the same way.
const Outline kCurrentOutline{VECTOR3(0.3f, 0.3f, 1.0f), 3.0f};
const Outline kOtherOutline{VECTOR3(1.0f, 0.0f, 0.0f), 1.0f};
const Outline kMultiOtherOutline{VECTOR3(0.2f, 0.0f, 0.2f), 1.0f};

void DrawOutlined(PropBase& prop, unsigned int renderMode, const Outline& outline)
{
    prop.Draw3D(renderMode, true, outline.colour, outline.width);
}
} // namespace

ToolProps::ToolProps() : Tool(false), selectedProps(std::make_unique<PerformerGroup>(std::string()))
{
    PerformerListSingleton::GetInstance()->drawProps = true;
    if (DrillFrame* frame = GetDrillFrame())
        if (ToggleToolbar* toggles = frame->GetToggleToolbar())
            toggles->UpdateToggles();
}

ToolProps::~ToolProps()
{
    // The registry closed the panel first, whose deletion waits for the
    // event loop: the tool gives the ensemble and the camera back.
    SetSelectedDrawnInEnsemble(true);
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->SetShowWidgets(true);
    ReleaseCamera();
    list->SetFollowedName(wxString());
    list->SetFollowingPerformer(false);
}

ToolPanel* ToolProps::CreateToolPanel(wxWindow* frame)
{
    panel = new ToolPrPanel(frame);
    _panel = panel;
    // The tool is set before the first update, since UpdateToolDisplay goes through the panel as
    // soon as the pointer is stored.
    panel->SetTool(this);
    UpdateToolDisplay();
    return panel;
}

void ToolProps::UpdateToolDisplay()
{
    if (panel)
        panel->UpdateToolDisplay();
    else
    {
        RefreshSelection();
        FollowCurrentCarrier();
    }
}

void ToolProps::prv_UpdatePanel()
{
    UpdateToolDisplay();
}

void ToolProps::RedrawViews() const
{
    FinishEdit(Shown::Drawing);
}

// ---------------------------------------------------------------- camera

void ToolProps::FollowCurrentCarrier()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    Camera* camera = GetGui()->GetCamera();
    // The prop is tested as well as the performer, so the camera follows only while there is a
    // prop to edit.
    const boost::shared_ptr<Performer> carrier = GetCurrentPropBase(false) ? GetCurrentPerformer() : nullptr;
    if (!carrier)
    {
        list->SetFollowedName(wxString());
        list->SetFollowingPerformer(false);
        // The flag pairs one PopView with each PushView. This method can run at each refresh, so
        // without the flag it would pop views that it never pushed.
        if (cameraFollowing)
        {
            camera->SetModeLocked(false);
            camera->PopView();
            camera->SetMode(Camera::kModePerspective);
            cameraFollowing = false;
        }
        return;
    }
    // The view is saved before following changes it, so that giving the
    // camera back restores the view the user had.
    if (!cameraFollowing)
    {
        camera->PushView();
        camera->SetMode(Camera::kModePerspective);
        camera->SetModeLocked(true);
        camera->SetMouseEnabled(false);
        cameraFollowing = true;
    }
    list->SetFollowedName(GetCurrentPerformerName());
    list->SetFollowingPerformer(true);
}

void ToolProps::ReleaseCamera()
{
    if (!cameraFollowing)
        return;
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    list->SetFollowedName(wxString());
    list->SetFollowingPerformer(false);
    Camera* camera = GetGui()->GetCamera();
    camera->SetModeLocked(false);
    camera->PopView();
    cameraFollowing = false;
}

// ---------------------------------------------------------------- multi mode

bool ToolProps::SetMultiMode(bool on)
{
    if (on == multiMode)
        return true;
    if (on)
    {
        const PropBase* whole = GetCurrentPropBase(true);
        if (!whole || !whole->IsMulti())
        {
            wxLogError("ToolPrPanel::OnButtonMultiMode: Current Prop is not a PropMulti! not entering MultiMode");
            return false;
        }
    }
    // multiMode and currentPart are set before CentreWidgetOnPart, which reads both through
    // GetCurrentProp. On leaving, that call returns at once, and the refresh at the end can
    // rebuild the selection because it is no longer frozen.
    multiMode = on;
    SetTakesMouse(on);
    PerformerListSingleton::GetInstance()->SetShowWidgets(!on);
    currentPart = 0;
    if (!on)
        _hits.clear();
    CentreWidgetOnPart();
    RedrawViews();
    prv_UpdatePanel();
    return true;
}

void ToolProps::CentreWidgetOnPart()
{
    if (!multiMode)
        return;
    const Prop* part = GetCurrentProp(false);
    if (!part)
        return;
    // The part's angle and position are in its carrier's frame, which is also the frame Draw sets
    // up before it draws the widget.
    rotateWidget.SetAngle(part->GetAngle());
    rotateWidget.SetCenter(VECTOR2(part->GetPosition().x, part->GetPosition().y));
}

// ---------------------------------------------------------------- geometry

VECTOR3 ToolProps::LocalPoint(const VECTOR3& field, const VECTOR3& base, float facing)
{
    // Undoes the translate and rotate that Draw applies to a carrier. With base (2, 1) and facing
    // 180, the field point (5, 1) gives the difference (3, 0) and so the local point (-3, 0).
    const VECTOR2 local = Vector2Rotate(VECTOR2(field.x - base.x, field.y - base.y), -facing);
    return VECTOR3(local.x, local.y, 0.0f);
}

float ToolProps::Facing(Performer& performer)
{
    return performer.GetEventState().GetUpperBody().GetAngle();
}

// ---------------------------------------------------------------- mouse

bool ToolProps::OnMouseDown(const VECTOR3&)
{
    return !multiMode;
}

void ToolProps::SetHits(int count, const int* names)
{
    // The first name is the carrier's index: only parts of the current carrier can be picked. A
    // single name means a carrier with no part below it, as Draw gives for the other props in
    // multi mode.
    if (count <= 1 || !names || !multiMode || names[0] != currentIndex)
        return;
    Tool::SetHits(count, names);
    // Two names are a part itself. More names mean the rotate handle, which is drawn only on the
    // current part, so currentPart already fits.
    if (count == 2)
        SetCurrentPart(static_cast<unsigned int>(names[1]));
    CentreWidgetOnPart();
    // One undo point covers the whole drag that follows.
    AddPropUndo(false, false, 0);
}

void ToolProps::OnMouseMotion(const VECTOR3& fieldPosition)
{
    if (_hits.empty())
        return;
    if (multiMode)
    {
        const boost::shared_ptr<Performer> carrier = GetCurrentPerformer();
        PropBase* whole = carrier ? carrier->GetProp() : nullptr;
        if (!whole || !whole->IsMulti() || _hits.size() < 2)
            return;
        Prop* part = static_cast<PropMulti*>(whole)->GetProp(_hits[1]);
        if (!part)
            return;
        // The part goes to the point on the carrier's floor, as the parts
        // of a combined prop stand (z 0), whatever height it had.
        const VECTOR3 local = LocalPoint(fieldPosition, carrier->GetPosition(), Facing(*carrier));
        // HasWidgetHit needs three names, but the handle to drag is the fourth, hence the second
        // size test. The names run carrier, part, widget, handle.
        if (HasWidgetHit() && _hits.size() > 3)
        {
            // The widget works out the turn first, then the part takes over both its angle and its
            // centre, so the two stay together.
            rotateWidget.Drag(local, _hits[3], nullptr);
            part->SetAngle(static_cast<float>(rotateWidget.GetAngle()));
            const VECTOR2 centre = rotateWidget.GetCenter();
            part->SetPosition(VECTOR3(centre.x, centre.y, 0.0f));
        }
        else
        {
            part->SetPosition(local);
            CentreWidgetOnPart();
        }
    }
    RedrawViews();
    prv_UpdatePanel();
}

// ---------------------------------------------------------------- drawing

void ToolProps::Draw(unsigned int renderMode)
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    if (renderMode != GL_RENDER && !multiMode)
    {
        // The selected carriers are picked as performers: all this pass
        // draws goes to the ensemble's hits.
        glLoadName(kNameEnsemble);
        // RefreshSelection hid these carriers from the ensemble's own drawing, so they are shown
        // for this pass alone; without that they could not be picked as performers.
        SetSelectedDrawnInEnsemble(true);
        list->DrawAllPerformers(renderMode, -2, -1);
        SetSelectedDrawnInEnsemble(false);
    }
    // OpenGL ignores name calls in render mode, so one path serves both drawing and picking. The 0
    // is a placeholder: glLoadName replaces the top name and needs one to be there.
    glPushName(kToolId);
    glPushName(0);
    for (int i = 0; i < selectedProps->GetCount(); ++i)
    {
        glLoadName(static_cast<GLuint>(i));
        const boost::shared_ptr<Performer> carrier = GetSelectedCarrier(i);
        PropBase* prop = carrier ? carrier->GetProp() : nullptr;
        if (!prop)
            continue;
        glColor3f(1.0f, 1.0f, 1.0f);
        const VECTOR3 at = carrier->GetPosition();
        glPushMatrix();
        glTranslatef(at.x, at.y, at.z);
        glRotatef(Facing(*carrier), 0.0f, 0.0f, 1.0f);
        const bool current = i == currentIndex;
        if (multiMode)
        {
            if (current && prop->IsMulti())
            {
                PropMulti& multi = static_cast<PropMulti&>(*prop);
                glPushName(0);
                for (int j = 0; j < multi.GetCount(); ++j)
                {
                    glLoadName(static_cast<GLuint>(j));
                    Prop* part = multi.GetProp(j);
                    if (j == static_cast<int>(currentPart))
                    {
                        // The extra name level makes a hit on the widget longer than a hit on the
                        // part, which is how SetHits and HasWidgetHit tell them apart.
                        glPushName(WidgetRotate::kNameWidget);
                        rotateWidget.Draw(renderMode, true);
                        glPopName();
                        DrawOutlined(*part, renderMode, kCurrentOutline);
                    }
                    else
                        DrawOutlined(*part, renderMode, kOtherOutline);
                }
                glPopName();
            }
            else
                DrawOutlined(*prop, renderMode, kMultiOtherOutline);
        }
        else if (current)
        {
            GetGui()->DrawDiamondHighlighter();
            DrawOutlined(*prop, renderMode, kCurrentOutline);
        }
        else
            DrawOutlined(*prop, renderMode, kOtherOutline);
        glPopMatrix();
    }
    glPopName();
    glPopName();
}
