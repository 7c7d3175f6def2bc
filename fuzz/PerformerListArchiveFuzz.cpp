// The ensemble's body in a drill file, as the drill-file reader loads it;
// every performer read is then evaluated as drawing and playback evaluate it.
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "support/Evaluate.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletonsWithSets();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    fuzzsupport::WithArchive(fuzzsupport::AsText(data, size),
                             [list](srd::archive::InputArchive& archive) { list->LoadFromArchive(archive); });
    for (const auto& performer : list->GetPerformers())
        if (!list->GetPerformerByName(wxString::FromUTF8(performer->GetName().c_str())))
            __builtin_trap();
    fuzzsupport::EvaluatePerformers();
    return 0;
}
