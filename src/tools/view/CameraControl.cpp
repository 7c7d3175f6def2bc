/*
 * Turns the view controls' ids and key commands into camera positions, and handles following, auto
 * fit and the choice of performer. ShowView resolves an id through ViewOfButton, either from the
 * fixed table or from the user views in GlobalSettings, where StoreView puts them. Changes go to
 * the camera, the settings or the performer list first, and the host is then asked to redraw or to
 * update its toolbar.
 */
#include "tools/view/CameraControl.h"

#include "app/GlobalSettings.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "tools/view/ViewToolHost.h"
#include "view/Camera.h"

#include <algorithm>

namespace
{
// Indexed directly by button id, so the order of the rows matters. Each row gives the eye, then
// the point looked at.
const CameraView kFixedViewPoints[CameraControl::kFixedViews] = {
    {VECTOR3(0.0f, -0.1f, 21.0f), VECTOR3(0.0f, 0.0f, 0.0f)},          // Overhead
    {VECTOR3(0.0f, -21.49f, 21.62f), VECTOR3(0.0f, 0.0f, 0.0f)},       // High press box
    {VECTOR3(0.0f, -15.71f, 14.14f), VECTOR3(0.0f, 0.0f, 0.0f)},       // Low press box
    {VECTOR3(17.8f, 18.08f, 9.65f), VECTOR3(2.67f, -1.99f, 0.0f)},     // Backfield
    {VECTOR3(12.42f, -16.1f, 7.37f), VECTOR3(5.29f, -3.52f, 0.0f)},    // Medium right
    {VECTOR3(-12.42f, -16.1f, 7.37f), VECTOR3(-5.29f, -3.52f, 0.0f)},  // Medium left
};

PerformerListSingleton& Performers()
{
    return *PerformerListSingleton::GetInstance();
}
} // namespace

// The view is written only when the id is known; ids between the fixed and the user range are
// refused like those outside both.
bool CameraControl::ViewOfButton(int id, CameraView& view)
{
    if (id >= 0 && id < kFixedViews)
        view = kFixedViewPoints[id];
    else if (id >= kFirstUserView && id < kFirstUserView + kUserViews)
        view = GlobalSettings::GetInstance()->GetCameraView(id - kFirstUserView);
    else
        return false;
    return true;
}

int CameraControl::ButtonOfKeyCommand(int command)
{
    if (command < kFirstKeyCommand || command > kLastKeyCommand)
        return -1;
    const int key = command - kFirstKeyCommand; // 0 for F5
    // The first three keys give buttons 0 to 2, the next one gives kFirstUserView: key 4 becomes
    // kFirstUserView + 1.
    return key < 3 ? key : kFirstUserView + key - 3;
}

bool CameraControl::ShowView(int id)
{
    CameraView view;
    if (!ViewOfButton(id, view))
        return false;
    const int mode = id == kOverhead ? Camera::kModeTop : Camera::kModePerspective;
    // The mode is switched before the camera is placed, so the location and focus below are set
    // last.
    if (_host.GetViewMode() != mode)
        _host.SetViewMode(mode, true);
    _camera.SetLocationAndFocus(view.GetEye(), view.GetTarget());
    _host.UpdateDisplay();
    return true;
}

bool CameraControl::StoreView(int storeId)
{
    // Slots count from 0: the store id kFirstStore fills the slot that ViewOfButton reads for
    // kFirstUserView.
    return GlobalSettings::GetInstance()->SetCameraView(CameraView(_camera.GetLocation(), _camera.GetFocus()),
                                                        storeId - kFirstStore);
}

void CameraControl::CenterView()
{
    _camera.CenterView();
    _host.UpdateDisplay();
}

void CameraControl::Home()
{
    _camera.ResetView();
    _host.UpdateDisplay();
}

bool CameraControl::SetFollowing(bool on)
{
    // The performer list decides whether following really starts, so the mouse setting uses its
    // answer and not the request.
    const bool following = Performers().SetFollowingPerformer(on);
    _camera.SetMouseEnabled(!following);
    _host.UpdateDisplay();
    _host.UpdateToggleToolbar();
    return following;
}

void CameraControl::SetAutoFit(bool on)
{
    GlobalSettings::GetInstance()->GetCurrentDisplaySettings()->SetAutoFitCamera(on);
    _host.UpdateToggleToolbar();
}

void CameraControl::ChoosePerformer(const wxString& name)
{
    if (name.empty())
        return;
    Performers().SetFollowedName(name);
    _host.UpdateDisplay();
}

std::vector<CameraControl::PerformerEntry> CameraControl::PerformerChoices(int& selected)
{
    PerformerListSingleton& performers = Performers();
    std::vector<PerformerEntry> entries;
    auto add = [&entries](const Performer& performer) {
        entries.push_back({wxString::FromUTF8(performer.GetTag()), wxString::FromUTF8(performer.GetName())});
    };
    // A missing or empty selection offers all performers instead.
    if (PerformerGroup* selection = performers.GetSelectionGroup(false); selection && selection->GetCount() > 0)
    {
        for (int i = 0; i < selection->GetCount(); ++i)
            if (auto performer = selection->GetPerformerAt(i))
                add(*performer);
    }
    else
    {
        for (const auto& performer : PerformerListSingleton::GetPerformers())
            add(*performer);
    }
    // The entry is found by the name it stands for, so a tag that differs
    // from the name still shows the followed performer.
    const wxString& followed = performers.GetFollowedPerformerName();
    const auto match = std::find_if(entries.begin(), entries.end(),
                                    [&followed](const PerformerEntry& entry) { return entry.name == followed; });
    // With no entries the index is -1; an unmatched name falls back to 0; a match on the third
    // entry gives 2.
    selected = entries.empty() ? -1 : match == entries.end() ? 0 : static_cast<int>(match - entries.begin());
    return entries;
}
