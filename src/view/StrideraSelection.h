#pragma once
// A selection shape: the gesture with which the user selects performers by
// dragging over empty field. The field view calls Begin at the press, Update
// with every pointer position (also between gestures, so that a shape can
// follow the pointer) and End at the release. A shape only adds performers
// to the selection that existed when the gesture began, and only takes back
// the ones it added itself; hidden performers are never touched.

#include "core/Vector.h"
#include "performers/PerformerGroup.h"

class PerformerListSingleton;

class StrideraSelection
{
public:
    StrideraSelection();
    virtual ~StrideraSelection();
    StrideraSelection(const StrideraSelection&) = delete;
    StrideraSelection& operator=(const StrideraSelection&) = delete;

    // Starts a gesture at the point (field units): every performer of the
    // drill that is not selected yet becomes a candidate.
    virtual void Begin(const VECTOR2& point);
    virtual void Draw(unsigned int renderMode) = 0;
    virtual void End(const VECTOR2& point) = 0;
    virtual void Update(const VECTOR2& point);

    bool IsActive() const { return _active; }
    const VECTOR2& GetPoint() const { return _point; }

protected:
    bool _active = false;
    // What this gesture selected and still holds.
    PerformerGroup _insideGroup;
    // What this gesture may still select.
    PerformerGroup _candidateGroup;
    VECTOR2 _point;

    // The selection handles and the count label follow the selection.
    void prv_SelectionChanged();
    // Looked up at each use: the lists may be replaced while the scene
    // keeps its shape.
    static PerformerListSingleton& prv_Performers();
};
