/*
 * Builds, changes and archives a camera view. Saving and loading must name the eye and the target
 * in the same order, or the two would come back swapped.
 */
#include "core/CameraView.h"

#include "core/Archives.h"

CameraView::CameraView()
    : eye(0.0f, -0.1f, 21.0f)
    , target(0.0f, 0.0f, 0.0f)
{
}

CameraView::CameraView(const VECTOR3& eye, const VECTOR3& target)
    : eye(eye)
    , target(target)
{
}

void CameraView::Set(const VECTOR3& newEye, const VECTOR3& newTarget)
{
    eye = newEye;
    target = newTarget;
}

template <class Archive>
void CameraView::save(Archive& ar, const unsigned int) const
{
    ar << eye << target;
}

template <class Archive>
void CameraView::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<CameraView>(version, "CameraView");
    ar >> eye >> target;
}

// The template bodies are visible only here, so these instantiations are what other source files
// link against.
template void CameraView::save(srd::archive::OutputArchive&, const unsigned int) const;
template void CameraView::load(srd::archive::InputArchive&, const unsigned int);
