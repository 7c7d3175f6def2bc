#include "files/ProductionSwap.h"

#include "forms/BullPen.h"
#include "performers/PerformerList.h"
#include "sets/ProductionSegment.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <utility>

ProductionSwap::ProductionSwap(ProductionInfo& showInfo) : _openShowInfo(showInfo)
{
    _showInfo.Clear();
    Gui* gui = GetGui();
    _canvas = gui->GetCanvas();
    // The production read, or the new one, starts from a new canvas: what
    // its file leaves out is not taken from the open production.
    gui->ResetCanvas();
    _bullPen = gui->ExchangeBullPen(std::make_unique<BullPen>());

    DrillSetListSingleton& setList = GetDrillSetList();
    _timelineSlot = setList.GetTimelineModel();
    // A package keeps no drill version: it reads on with the open one's.
    _sets.drillVersion = setList.drillVersion;
    _performers = PerformerListSingleton::SetAside();
    setList.SwapContents(_sets);
    if (_timelineSlot)
        _timelineSlot->SwapContents(_timeline);
}

CanvasModel& ProductionSwap::GetCanvas()
{
    if (!_readCanvas)
        _readCanvas.emplace(GetGui()->GetCanvas());
    return *_readCanvas;
}

ProductionSwap::~ProductionSwap()
{
    if (!_committed)
        prv_Restore();
    // What is left aside now is dropped with its performers.
    PerformerListSingleton::Drop(_performers);
}

void ProductionSwap::prv_Exchange()
{
    _performers = PerformerListSingleton::Exchange(_performers);
    _bullPen = GetGui()->ExchangeBullPen(std::move(_bullPen));
    GetDrillSetList().SwapContents(_sets);
    if (_timelineSlot)
        _timelineSlot->SwapContents(_timeline);
}

void ProductionSwap::Commit()
{
    // The undo history speaks of the open production: it goes while that
    // production is in place, so that nothing it lets go reaches the new one.
    prv_Exchange();
    if (UndoSingleton* undo = GetUndoSingleton())
        undo->ClearAll();
    prv_Exchange();
    // The form selection holds forms of the production set aside.
    GetDrillSetList().ClearFormSelection();
    _openShowInfo.Swap(_showInfo);
    _committed = true;
    Gui* gui = GetGui();
    if (_readCanvas)
        gui->TakeCanvas(*_readCanvas, std::move(_readBullPen));
    gui->MatchFloorImageToCanvas();
    // The music is found (or asked for) once the production is in place; a
    // production without music plays none of the one before.
    if (_timelineSlot)
    {
        prv_TakeSegmentMusic();
        _timelineSlot->TakeUpMusic();
    }
}

// A drill whose music was chosen for its production only (as the new-drill
// wizard once left it) names the music in its production segment alone.
void ProductionSwap::prv_TakeSegmentMusic()
{
    const ProductionSegment* segment = _openShowInfo.GetSegment();
    if (!_timelineSlot->HasMusic() && segment && !segment->GetMusicPath().empty())
        _timelineSlot->SetMusic(segment->GetMusicPath(), _timelineSlot->GetMusicStart());
}

void ProductionSwap::prv_Restore()
{
    prv_Exchange();
    Gui* gui = GetGui();
    gui->GetCanvas() = _canvas;
    gui->MatchFloorImageToCanvas();
    gui->SetCanvasSize(-1.0f, -1.0f); // rebuilds the grid and the field
}
