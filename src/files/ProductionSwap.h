#pragma once
// Opening a file builds the new production beside the open one and puts it in
// place only once it is complete, in one step.
//
// The readers reach the set list, the performer list, the timeline and the
// field scene through the program's usual accessors (forms look performers up
// by name while they are read), so while a swap is alive those accessors name
// the fresh, empty parts the reader fills, and the open production's parts
// wait aside untouched: nothing is copied. The drill file reads its canvas
// into the swap's own instead, without the scene. Commit drops the parts set
// aside, with the undo history that spoke of them, and hands the show
// information read to the open production and the canvas read to the scene.
// A swap ended without Commit drops what was read and puts the open
// production back as it was.

#include "sets/DrillSetListSingleton.h"
#include "sets/ProductionInfo.h"
#include "timeline/TimelineModel.h"
#include "view/CanvasModel.h"

#include <memory>
#include <optional>

class BullPen;
class PerformerListSingleton;

class ProductionSwap
{
public:
    // showInfo is the open production's show information.
    explicit ProductionSwap(ProductionInfo& showInfo);
    ~ProductionSwap();
    ProductionSwap(const ProductionSwap&) = delete;
    ProductionSwap& operator=(const ProductionSwap&) = delete;

    // The show information the reader fills; empty at first.
    ProductionInfo& GetShowInfo() { return _showInfo; }
    // The canvas a reader fills aside, without the scene: at first the new
    // production's canvas, as the scene holds it during the swap. Once it is
    // asked for, Commit hands it to the scene with the bull pen read beside
    // it; a reader that fills the scene's own canvas (a package) leaves both
    // alone.
    CanvasModel& GetCanvas();
    std::unique_ptr<BullPen>& GetBullPen() { return _readBullPen; }
    void Commit();

private:
    // Puts the parts aside in place and the installed ones aside.
    void prv_Exchange();
    void prv_Restore();
    // The open production's music, when only its production segment names it.
    void prv_TakeSegmentMusic();

    ProductionInfo& _openShowInfo;
    ProductionInfo _showInfo;
    PerformerListSingleton* _performers = nullptr;
    DrillSetListSingleton::Contents _sets;
    TimelineModel* _timelineSlot = nullptr;
    TimelineModel _timeline;
    // The open canvas: a drill without a canvas file carries its own.
    CanvasModel _canvas;
    // The bull pen's rows hold performers of the production they belong to.
    std::unique_ptr<BullPen> _bullPen;
    // The canvas read aside, made when a reader first asks for it, and the
    // bull pen read with it.
    std::optional<CanvasModel> _readCanvas;
    std::unique_ptr<BullPen> _readBullPen;
    bool _committed = false;
};
