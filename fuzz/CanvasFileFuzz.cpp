// A canvas file through the scene's reader: it is read whole or refused, and
// a refused file leaves the canvas as it was; what is read keeps the grid
// within the bounds its drawing needs, and the canvas file the program saves
// from it must load again and save to the same bytes.
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include "view/Gui.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletons();
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-canvas", ".cnv", data, size);
    Gui* gui = GetGui();
    const CanvasModel before = gui->GetCanvas();
    if (!gui->LoadField(path, nullptr))
    {
        if (!gui->GetCanvas().SameCanvas(before))
            __builtin_trap();
        return 0;
    }
    const CanvasModel& canvas = gui->GetCanvas();
    const VECTOR2 half = canvas.GetCanvasSize();
    if (!(half.x > 0.0f && half.x <= CanvasModel::kMaxHalfSize && half.y > 0.0f &&
          half.y <= CanvasModel::kMaxHalfSize))
        __builtin_trap();
    if (canvas.GetWidthIterator().GetBigLines().size() > 100000u)
        __builtin_trap();
    wxString depth;
    gui->GetFieldPositionText(VECTOR3(1.0f, 2.0f, 0.0f), depth, false);
    fuzzsupport::CheckFileResave(
        fuzzsupport::SavedFile("stridera-fuzz-canvas-saved", ".cnv"),
        [gui](const wxString& saved) { return gui->SaveField(saved); },
        [gui](const wxString& saved) { return gui->LoadField(saved, nullptr); });
    return 0;
}
