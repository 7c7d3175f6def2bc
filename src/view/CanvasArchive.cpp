/*
 * Writes and reads a canvas as head, bull pen and tail in that fixed order, reading into local
 * objects first and handing them over at the end.
 */
#include "view/CanvasArchive.h"

#include "core/Archives.h"
#include "forms/BullPen.h"
#include "view/CanvasModel.h"

CanvasArchive::CanvasArchive(const CanvasModel& canvas, const BullPen* bullPen)
    : _source(&canvas), _sourceBullPen(bullPen)
{
}

CanvasArchive::CanvasArchive(CanvasModel& canvas, std::unique_ptr<BullPen>& bullPen)
    : _source(&canvas), _target(&canvas), _targetBullPen(&bullPen)
{
}

template <class Archive>
void CanvasArchive::save(Archive& ar, const unsigned int) const
{
    _source->SaveHead(ar);
    const BullPen* bullPen = _sourceBullPen;
    ar << bullPen;
    _source->SaveTail(ar);
}

template <class Archive>
void CanvasArchive::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<CanvasArchive>(version, "Gui");
    CanvasModel canvas;
    canvas.SetDefaults();
    canvas.SetCanvasPath(_target->GetCanvasPath());
    canvas.LoadHead(ar, version);
    std::unique_ptr<BullPen> bullPen;
    if (version >= 2)
    {
        // The raw pointer goes to its owner straight away, so the bull pen is freed if LoadTail
        // throws. A null one leaves the target's bull pen in place.
        BullPen* loaded = nullptr;
        ar >> loaded;
        bullPen.reset(loaded);
    }
    canvas.LoadTail(ar, version);
    *_target = canvas;
    if (bullPen)
        *_targetBullPen = std::move(bullPen);
}

// The template bodies are defined here, so the archive types in use are instantiated explicitly.
template void CanvasArchive::save(srd::archive::OutputArchive&, const unsigned int) const;
template void CanvasArchive::load(srd::archive::InputArchive&, const unsigned int);
