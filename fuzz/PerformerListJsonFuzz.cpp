// The ensemble from the production object of a drill package, as the
// package reader hands it to the performer list; every performer read is
// then evaluated as drawing and playback evaluate it.
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "support/Evaluate.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::ResetSingletonsWithSets();
    fuzzsupport::WithJson(fuzzsupport::AsText(data, size), [](const rapidjson::Document& document) {
        PerformerListSingleton* list = PerformerListSingleton::GetInstance();
        list->ImportJsonRapid(document, {});
        // Every performer the import kept can be found by its name.
        for (const auto& performer : list->GetPerformers())
            if (!list->GetPerformerByName(wxString::FromUTF8(performer->GetName().c_str())))
                __builtin_trap();
        fuzzsupport::EvaluatePerformers();
    });
    return 0;
}
