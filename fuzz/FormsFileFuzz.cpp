// A forms file as the open-forms command reads it: read whole or refused,
// then its forms pasted into the current subset of a short drill (selected,
// recorded for undo), the paste undone and done again. The forms file the
// program saves from the pasted selection must read again and save to the
// same bytes.
#include "sets/DrillSetListSingleton.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"
#include "undo/UndoSingleton.h"

namespace
{
bool ReadIntoNewDrill(const wxString& path)
{
    fuzzsupport::ResetSingletonsWithSets();
    return GetDrillSetList().ReadFormsFile(path);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const wxString& path = fuzzsupport::InputFile("stridera-fuzz-forms", ".frm", data, size);
    if (!ReadIntoNewDrill(path))
        return 0;
    UndoSingleton* undo = GetUndoSingleton();
    undo->Undo();
    undo->Redo();
    if (GetDrillSetList().GetFormSelection().Size() == 0)
        return 0;
    fuzzsupport::CheckFileResave(
        fuzzsupport::SavedFile("stridera-fuzz-forms-saved", ".frm"),
        [](const wxString& saved) { return GetDrillSetList().WriteFormsFile(saved); }, ReadIntoNewDrill);
    return 0;
}
