// A canvas file through the scene's reader: it is read whole or refused, and
// a refused file leaves the canvas as it was; what is read keeps the grid
// within the bounds its drawing needs.
#include "core/SeamSlot.h"
#include "support/FrameFuzz.h"
#include "support/FuzzTarget.h"
#include "support/SilentPrompts.h"

#include "view/Gui.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = [] {
        SeamSlot<UserPrompts>::Set(std::make_unique<fuzzsupport::SilentPrompts>());
        return true;
    }();
    (void)silenced;
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-canvas", ".cnv", data, size);
    Gui* gui = GetGui();
    gui->Reset();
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
    return 0;
}
