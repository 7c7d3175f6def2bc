// An ensemble listing as the ensemble file reader hands it to the metadata
// list: every entry kept is a musician or a guard member filed under its own
// instrument.
#include "performers/PerformerMetadataList.h"
#include "support/FuzzTarget.h"
#include "support/SilentPrompts.h"
#include "core/SeamSlot.h"

namespace
{
void Check(const PerformerMetadataList::ByInstrument& map, const char* type)
{
    for (const auto& [instrument, entries] : map)
        for (const PerformerMetadata& entry : entries)
            if (entry.type != type || entry.instrument != instrument)
                __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool silenced = [] {
        SeamSlot<UserPrompts>::Set(std::make_unique<fuzzsupport::SilentPrompts>());
        return true;
    }();
    (void)silenced;
    fuzzsupport::WithJson(fuzzsupport::AsText(data, size), [](const rapidjson::Document& document) {
        PerformerMetadataList list;
        const bool parsed = list.ParseRapid(document);
        if (!parsed && !list.IsEmpty())
            __builtin_trap();
        Check(list.GetMusicians(), "musician");
        Check(list.GetGuards(), "guard");
        list.Log();
    });
    return 0;
}
