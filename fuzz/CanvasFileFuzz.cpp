// A canvas file through the scene's reader: it is read whole or refused, and
// a refused file leaves the canvas as it was; what is read keeps the grid
// within the bounds its drawing needs, and the canvas file the program saves
// from it must keep what was read (seen through the canvas's package form),
// load again and save to the same bytes.
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include "view/Gui.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cmath>

namespace
{
// The canvas as a package holds it, with its floor image.
std::string CanvasContent(const Gui& gui)
{
    rapidjson::Document json;
    gui.GetCanvas().EmitCanvasJsonRapid(json, wxString(), json.GetAllocator());
    rapidjson::StringBuffer text;
    rapidjson::Writer<rapidjson::StringBuffer> writer(text);
    json.Accept(writer);
    return std::string(text.GetString(), text.GetSize()) + gui.GetCanvas().GetTexturePath().utf8_string();
}
} // namespace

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
    const wxString& saved = fuzzsupport::SavedFile("stridera-fuzz-canvas-saved", ".cnv");
    const auto save = [gui](const wxString& to) { return gui->SaveField(to); };
    const auto load = [gui](const wxString& from) { return gui->LoadField(from, nullptr); };
    fuzzsupport::CheckFirstSaveKeeps(saved, save, load, [gui] { return CanvasContent(*gui); });
    fuzzsupport::CheckFileResave(saved, save, load);
    return 0;
}
