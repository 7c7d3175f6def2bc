#pragma once
// The codes shared by every kind of form, and the handles through which
// forms are owned.

#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

class Form;

// Kind of form; stored in files.
enum FormType
{
    kFormBezier = 500,
    kFormLine = 501,
    kFormCircle = 502,
    kFormBlock = 503,
    kFormArc = 504,
    kFormClone = 505
};

// Interaction state; the same numbers as the curve path's states.
enum FormState
{
    kFormHover = 530,
    kFormSelected = 531,
    kFormNormal = 532
};

// What SetLock keeps fixed.
enum FormLockId
{
    kLockNumDots = 539,
    kLockLength = 540,
    kLockInterval = 541
};

// Picking names a form's drawing uses.
enum FormPickName
{
    kPickFormDots = 525,
    kPickFormBody = 527
};

// The field view's render modes (GL_RENDER, GL_SELECT).
constexpr unsigned int kRenderModeRender = 7168;
constexpr unsigned int kRenderModeSelect = 7170;

using FormPtr = boost::shared_ptr<Form>;
using FormWeakPtr = boost::weak_ptr<Form>;
