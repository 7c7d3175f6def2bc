/*
 * Routes each display option to the place that holds it: global switches go straight to the
 * settings, per-view ones go through a table of member pointers to the display settings of the
 * given view. Each setter, whatever it stores, ends in prv_AfterChange, which brings the panel,
 * the views and the toolbar up to date. No state is kept here, so the getters read the settings
 * afresh each time.
 */
#include "tools/view/DisplayOptionsControl.h"

#include "app/GlobalSettings.h"
#include "tools/view/ViewToolHost.h"

namespace
{
// The getter and setter of a per-view switch.
struct ViewSwitch
{
    // Pointers to members, so that one line in Get and one in Set serve all the per-view switches.
    bool (DisplaySettings::*get)() const;
    void (DisplaySettings::*set)(bool);
};

// The order must match the Option values from kGrid on, because the index is option - kGrid:
// kForms is 8 and kGrid 5, giving entry 3. A new per-view option needs its entry at the same
// position, before kOptionCount, which would index past the end.
const ViewSwitch kViewSwitches[] = {
    {&DisplaySettings::GetShowGrid, &DisplaySettings::SetShowGrid},
    {&DisplaySettings::GetShowGroups, &DisplaySettings::SetShowGroups},
    {&DisplaySettings::GetShowLabels, &DisplaySettings::SetShowLabels},
    {&DisplaySettings::GetShowForms, &DisplaySettings::SetShowForms},
    {&DisplaySettings::GetShowPathsFrom, &DisplaySettings::SetShowPathsFrom},
    {&DisplaySettings::GetShowPathsTo, &DisplaySettings::SetShowPathsTo},
    {&DisplaySettings::GetShowAllPaths, &DisplaySettings::SetShowAllPaths},
    {&DisplaySettings::GetShowScenery, &DisplaySettings::SetShowScenery},
};
} // namespace

bool DisplayOptionsControl::Get(Option option, int view) const
{
    switch (option)
    {
    case kAnimation:
        return _settings.GetAnimationEnabled();
    case kCanvasTextures:
        return _settings.GetShowCanvasTextures();
    case kPerformerTextures:
        return _settings.GetPerformerTexturesEnabled();
    case kFlagTextures:
        return _settings.GetFlagTexturesEnabled();
    case kPropTextures:
        return _settings.GetPropTexturesEnabled();
    default:
        break;
    }
    const ViewSwitch& entry = kViewSwitches[option - kGrid];
    return (_settings.GetDisplaySettings(view)->*entry.get)();
}

void DisplayOptionsControl::Set(Option option, int view, bool value)
{
    switch (option)
    {
    case kAnimation:
        _settings.SetAnimationEnabled(value);
        break;
    case kCanvasTextures:
        _settings.SetShowCanvasTextures(value);
        break;
    case kPerformerTextures:
        _settings.SetPerformerTexturesEnabled(value);
        break;
    case kFlagTextures:
        _settings.SetFlagTexturesEnabled(value);
        break;
    case kPropTextures:
        _settings.SetPropTexturesEnabled(value);
        break;
    default:
        (_settings.GetDisplaySettings(view)->*kViewSwitches[option - kGrid].set)(value);
        break;
    }
    prv_AfterChange();
}

int DisplayOptionsControl::GetPerformerStyle(int view) const
{
    return _settings.GetDisplaySettings(view)->GetPerformerStyle();
}

void DisplayOptionsControl::SetPerformerStyle(int view, int code)
{
    _settings.GetDisplaySettings(view)->SetPerformerStyle(code);
    prv_AfterChange();
}

int DisplayOptionsControl::GetCanvasTexture(int view) const
{
    return _settings.GetDisplaySettings(view)->GetCanvasTexture();
}

void DisplayOptionsControl::SetCanvasTexture(int view, int code)
{
    _settings.GetDisplaySettings(view)->SetCanvasTexture(code);
    prv_AfterChange();
}

int DisplayOptionsControl::GetSceneryType() const
{
    return _settings.GetSceneryType();
}

void DisplayOptionsControl::SetSceneryType(int code)
{
    _settings.SetSceneryType(code);
    prv_AfterChange();
}

void DisplayOptionsControl::prv_AfterChange()
{
    // The panel callback is optional. Nothing compares old and new values, so setting an unchanged
    // value refreshes everything too.
    if (_panelRefresh)
        _panelRefresh();
    _host.UpdateDisplay();
    _host.UpdateToggleToolbar();
}
