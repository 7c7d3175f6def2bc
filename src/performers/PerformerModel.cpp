// How a performer drives its character model: walk blend, body angles,
// animations, uniform and equipment, and its drawing in the three performer
// styles (full model, simple 3D, 2D marker).
#include "performers/Performer.h"


#include "app/DisplaySettings.h"
#include "app/GlobalSettings.h"
#include "equipment/PropBase.h"
#include "models/ModelGroup.h"
#include "motion/CEAngleLowerBody.h"
#include "motion/CEAngleUpperBody.h"
#include "motion/CEAnimation.h"
#include "motion/CEEquipmentChange.h"
#include "motion/CEEquipmentTexture.h"
#include "motion/CEInstrumentPose.h"
#include "motion/CEMarchingTechnique.h"
#include "motion/CEUniformChange.h"
#include "motion/CountControl.h"
#include "motion/EventState.h"
#include "motion/MotionControl.h"
#include "motion/MotionObject.h"
#include "performers/PerformerList.h"
#include "performers/PerformerSetData.h"
#include "sets/DrillSetListSingleton.h"
#include "core/SeamSlot.h"
#include "core/ViewServices.h"
#include "models/ModelControl.h"

#include <GL/gl.h>
#include <wx/log.h>

#include <cmath>

namespace
{
constexpr unsigned int kModelRenderPass = 0x1C00; // GL_RENDER
// A path shorter than this is standing still.
constexpr float kModelHoldLength = 0.01f;
// Sally's upper half sits this much higher on her lower half.
constexpr float kModelSallyUpperLift = 0.0594f;
// How far below a 2D marker its equipment's picture is drawn.
constexpr float kEquipmentPictureDrop = 0.1f;

// The performer styles: full model, simple 3D, 2D marker.
constexpr int kModelStyle = 40;
constexpr int kSimpleStyle = 41;
constexpr int kMarkerStyle = 42;

int CurrentPerformerStyle()
{
    const DisplaySettings* settings = GlobalSettings::GetInstance()->GetCurrentDisplaySettings();
    return settings ? settings->GetPerformerStyle() : kMarkerStyle;
}

// Into -180..180.
float ShortestTurn(float degrees)
{
    if (degrees > 180.0f)
        degrees -= 360.0f;
    else if (degrees < -180.0f)
        degrees += 360.0f;
    return degrees;
}

// Into 0..360.
float WrapDegrees(float degrees)
{
    if (degrees >= 360.0f)
        degrees -= 360.0f;
    else if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees;
}

// The facing that the upper-body event asks for while walking with the lower
// body at lower; its own angle for the other facing types.
float UpperFacing(const CEAngleUpperBody& event, float lower, float own)
{
    switch (event.GetFacingType())
    {
    case FacingType::side1:
        return lower - 90.0f;
    case FacingType::side2:
        return lower + 90.0f;
    case FacingType::faceDot:
        return lower;
    case FacingType::faceDotReverse:
        return lower - 180.0f;
    default:
        return own;
    }
}
} // namespace

bool Performer::prv_IsHolding(int set, int count) const
{
    const PerformerSetData* data = prv_Data(set);
    if (!data)
        return true;
    const MotionControl* motion = data->GetMotionControl();
    int cumulative = 0;
    const int index = motion->GetMOIndexAtCount(count, cumulative);
    return !motion->IsValidIndex(index) || motion->GetMO(index)->GetLength() <= kModelHoldLength;
}

void Performer::prv_NextMoment(int set, int count, int& nextSet, int& nextCount) const
{
    nextSet = set;
    nextCount = count + 1;
    const PerformerSetData* data = prv_Data(set);
    if (data && nextCount == data->GetMotionControl()->GetTotalCounts())
    {
        // At the end of the last set there is no next set: stay in it.
        if (set < GetNumberOfSets())
        {
            nextSet = set + 1;
            nextCount = 0;
        }
        else
            nextCount = count;
    }
}

void Performer::UpdateWalkState(int set, int count, float setFraction, bool holding)
{
    PerformerSetData* data = prv_Data(set);
    if (!data)
        return;
    _currentSet = set;
    int nextSet = set;
    int nextCount = count;
    prv_NextMoment(set, count, nextSet, nextCount);
    const bool nextHolding = prv_IsHolding(nextSet, nextCount);
    if (!holding)
        _eventState->ApplyEvent(CEAngleLowerBody(data->GetMotionControl()->GetAngleAt(setFraction)));
    PerformerSetData* nextData = prv_Data(nextSet);
    if (!nextHolding && nextData)
        _nextEventState->ApplyEvent(CEAngleLowerBody(nextData->GetMotionControl()->GetAngleAtCount(nextCount)));

    if (_eventState->IsHolding() != holding)
    {
        _eventState->SetHolding(holding);
        if (holding)
            _eventState->ApplyEvent(
                CEAngleLowerBody(data->GetMotionControl()->GetCountControl()->GetLowerBodyAngleAt(count)));
    }
    if (_nextEventState->IsHolding() != nextHolding)
    {
        _nextEventState->SetHolding(nextHolding);
        if (nextHolding && nextData)
            _nextEventState->ApplyEvent(
                CEAngleLowerBody(nextData->GetMotionControl()->GetCountControl()->GetLowerBodyAngleAt(nextCount)));
    }
}

bool Performer::ViewShowsPose()
{
    return CurrentPerformerStyle() != kMarkerStyle;
}

void Performer::UpdateAnimation(float setFraction, float countFraction)
{
    if (!IsShown())
        return;
    DrillSetListSingleton& setList = GetDrillSetList();
    int subset = 0;
    const int set = setList.GetCurrentSet(&subset);
    const int count = setList.GetCurrentCount();
    UpdateWalkState(set, count, setFraction, prv_IsHolding(set, count));
    // The markers of the top view show no figure: it is dressed (and built)
    // only for a drawing that shows it.
    if (DrawsFigure())
    {
        const int instance = GetModelInstance();
        ViewServices& face = SeamSlot<ViewServices>::Get();
        face.SetModelEquipment(_model, instance, _eventState->GetEquipmentChange().equipment);
        face.SetModelEquipmentTexture(_model, instance, _eventState->GetEquipmentTexture().name);
    }
    DrawModel(kModelRenderPass, set, subset, count, countFraction);
}

void Performer::prv_ReadBodyAngles(int set, int count)
{
    if (set == _angleCacheSet && count == _angleCacheCount)
        return;
    _angleCacheSet = set;
    _angleCacheCount = count;
    _lowerBodyAngle = _eventState->GetLowerBody().GetAngle();
    _nextLowerBodyAngle = _nextEventState->GetLowerBody().GetAngle();
    _upperBodyAngle = _eventState->GetUpperBody().GetAngle();
    _nextUpperBodyAngle = _nextEventState->GetUpperBody().GetAngle();
}

void Performer::DrawModel(unsigned int renderMode, int set, int subset, int count, float countFraction)
{
    if (!IsShown())
        return;
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    if (_hasProp)
    {
        DrawProp(renderMode, set, subset);
        return;
    }
    if (!list->drawPerformers)
        return;
    // The field view draws with set -1: keyed on that, the angles of one
    // set would stay when the same count of another set is shown.
    prv_ReadBodyAngles(set < 0 ? _currentSet : set, count);
    DrillSetListSingleton& setList = GetDrillSetList();
    const bool moving = prv_MovesAt(set, count);
    const float upper = prv_FacedUpperAngle(moving, prv_MovesAt(setList.GetNextSet(), setList.GetNextCount()), set,
                                            countFraction);
    const int style = CurrentPerformerStyle();
    if (style == kMarkerStyle)
    {
        // The 2D marker shows no pose: the model is left as it is. A 3D
        // draw sets every part of it again (the walk blend when it differs
        // from the one last set).
        prv_DrawStyle(style, upper, _lowerBodyAngle, false);
        return;
    }
    ModelControl& figures = SeamSlot<ViewServices>::Get().Figures();
    figures.SetCurrentModel(_model, GetModelInstance());

    int code = 1610;
    const float ratio = GetBlendRatio(code);
    float lower = _lowerBodyAngle;
    const float relative = WrapDegrees(lower - upper);

    const bool crab = _eventState->GetMarchingTechnique().GetStyle() == MarchingStyle::crab;
    if (moving && crab && relative != 0.0f && relative != 180.0f && relative != 360.0f)
    {
        if (relative > 90.0f && relative < 180.0f)
            code += 16;
        else if (relative > 180.0f && relative < 270.0f)
            code += 13;
        else if (relative <= 90.0f)
            code += 6;
        else
            code += 3;
    }
    else if (relative > 90.0f && relative < 270.0f)
    {
        // UpperFacing against the travel: the legs walk backwards.
        lower += 180.0f;
        if (moving && code >= 1610 && code <= 1612)
            code += 10;
    }

    const bool playing = list->IsPlaying();
    if (playing && (code != _lastMotionType || ratio != _lastBlendRatio || (moving && relative != _lastDirection)))
    {
        figures.SetMotionBlend(code, ratio, 0.25f, relative);
        _lastMotionType = code;
        _lastBlendRatio = ratio;
        _lastDirection = relative;
    }
    const CEInstrumentPose& pose = _eventState->GetInstrumentPose();
    if (pose.GetPropagate())
    {
        if (pose.poseType == PoseType::other3)
            figures.SetAnimationUpperByName(pose.animationName, 0.0f);
        else
            figures.SetAnimationUpper(pose.poseType, 0.0f);
    }
    if (playing && !moving)
    {
        const CEAnimation& animation = _eventState->GetAnimation();
        figures.SetAnimationLower(animation.animationName, animation.fadeInTime);
    }
    if (ModelGroup* group = figures.GetCurrentModelGroup())
        group->SetUniformByName(_modelInstance, _eventState->GetUniformChange().uniform);
    prv_DrawStyle(style, upper, lower, crab && moving);
}

bool Performer::prv_MovesAt(int set, int count) const
{
    // Only the length of the motion object at the count matters here.
    const PerformerSetData* data = prv_Data(set);
    if (!data)
        return false;
    const MotionControl* motion = data->GetMotionControl();
    int cumulative = 0;
    const int index = motion->GetMOIndexAtCount(count, cumulative);
    const float length = motion->IsValidIndex(index) ? motion->GetMO(index)->GetLength() : 0.0f;
    return length >= kModelHoldLength;
}

float Performer::prv_FacedUpperAngle(bool moving, bool nextMoving, int set, float countFraction) const
{
    float upper = _upperBodyAngle;
    float nextUpper = _nextUpperBodyAngle;
    if (moving)
        upper = UpperFacing(_eventState->GetUpperBody(), _lowerBodyAngle, upper);
    if (nextMoving)
        nextUpper = UpperFacing(_nextEventState->GetUpperBody(), _nextLowerBodyAngle, nextUpper);
    // Towards the next count's facing by the shorter turn.
    const float turn = ShortestTurn(nextUpper - upper);
    const float f = countFraction < 0.0f ? 0.0f : countFraction;
    if (set >= 0)
        upper += f * turn;
    return upper;
}

void Performer::prv_DrawStyle(int style, float upper, float lower, bool crabMoving)
{
    const VECTOR3 p = _position.GetPosition();
    _drawnLowerAngle = crabMoving ? upper : lower;
    _drawnUpperAngle = upper;
    ViewServices& face = SeamSlot<ViewServices>::Get();
    if (style == kMarkerStyle)
    {
        face.DrawPerformerMarker(_marker, p, _colourF);
        if (PerformerListSingleton::GetInstance()->drawEquipment)
            prv_DrawEquipmentPicture(p, upper);
    }
    else if (style == kSimpleStyle)
        face.DrawMarkerFigure(p, upper, _colourF);
    else if (face.Figures().GetCurrentModelGroup())
        face.DrawFigure(p, _drawnLowerAngle, upper, IsSallyModel() ? kModelSallyUpperLift : 0.0f);
}

void Performer::prv_DrawEquipmentPicture(const VECTOR3& position, float upper)
{
    // In front of the marker: turned with the upper body, which faces -y
    // at 0 degrees.
    glPushMatrix();
    glTranslatef(position.x, position.y, position.z);
    glRotatef(upper, 0.0f, 0.0f, 1.0f);
    glTranslatef(0.0f, -kEquipmentPictureDrop, 0.0f);
    SeamSlot<ViewServices>::Get().DrawEquipmentTexture(_eventState->GetEquipmentChange().equipment);
    glPopMatrix();
}

void Performer::DrawProp(unsigned int renderMode, int set, int subset)
{
    if (!_hasProp || !_prop || !PerformerListSingleton::GetInstance()->drawProps)
        return;
    // The prop stands at the performer, turned with its upper body.
    const VECTOR3 p = _position.GetPosition();
    glPushMatrix();
    glTranslatef(p.x, p.y, p.z);
    glRotatef(_upperBodyAngle, 0.0f, 0.0f, 1.0f);
    _prop->Draw3D(renderMode, IsSelected(), VECTOR3(1.0f, 0.0f, 0.0f), 1.0f);
    glPopMatrix();
}

void Performer::Draw(unsigned int renderMode, int set, int subset)
{
    if (subset < 0)
        subset = _currentSubset;
    const int count = GetDrillSetList().GetCurrentCount();
    // The 2D marker shows no pose: the model is posed only for the 3D
    // styles (each 3D draw poses it afresh, and playback poses it through
    // UpdateAnimation).
    if (DrawsFigure())
    {
        PerformerSetData* data = prv_Data(_currentSet);
        if (!data)
        {
            wxLogError("Performer::Draw: SetData doesn't exist for set=%d", _currentSet);
            return;
        }
        const int counts = data->GetMotionControl()->GetTotalCounts();
        const float fraction = counts > 0 ? static_cast<float>(count) / static_cast<float>(counts) : 0.0f;
        UpdateWalkState(_currentSet, count, fraction, prv_IsHolding(_currentSet, count));
        const int instance = GetModelInstance();
        ViewServices& face = SeamSlot<ViewServices>::Get();
        face.SetModelEquipment(_model, instance, _eventState->GetEquipmentChange().equipment);
        face.SetModelEquipmentTexture(_model, instance, _eventState->GetEquipmentTexture().name);
        face.Figures().SetAnimationLower(_eventState->GetAnimation().animationName, 0.0f);
        face.Figures().UpdateAnimation(0.0, ModelGroup::kBothParts);
    }
    DrawModel(renderMode, set, subset, count, 0.0f);
}

void Performer::DrawPathFromPrevious(int set, int subset, unsigned int renderMode, bool pathTool, const VECTOR4* colour,
                                     LineBatch* lines)
{
    int pathSet = set;
    int pathSubset = subset - 1;
    if (subset == 0)
    {
        if (set <= 1)
            return;
        pathSet = set - 1;
        pathSubset = -1;
    }
    PerformerSetData* data = prv_Data(pathSet);
    if (!data)
        return;
    MotionControl* motion = data->GetMotionControl();
    if (pathSubset < 0)
        pathSubset = motion->GetLastSubset();
    if (colour)
        motion->SetColour(*colour);
    if (lines)
        motion->AddLines(pathSubset, *lines);
    else
        motion->DrawSubset(pathSubset, renderMode, pathTool);
}

void Performer::DrawPathToNext(int set, int subset, unsigned int renderMode, bool pathTool, const VECTOR4* colour,
                               LineBatch* lines)
{
    if (set >= GetDrillSetList().GetNumberOfSets())
        return;
    PerformerSetData* data = prv_Data(set);
    if (!data)
        return;
    MotionControl* motion = data->GetMotionControl();
    if (colour)
        motion->SetColour(*colour);
    if (lines)
        motion->AddLines(subset <= 0 ? -1 : subset, *lines);
    else if (subset <= 0)
        motion->Draw(renderMode, pathTool);
    else
        motion->DrawSubset(subset, renderMode, pathTool);
}
