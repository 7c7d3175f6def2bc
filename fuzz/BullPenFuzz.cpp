// The bull pen of the field scene: its archive form inside the scene's
// archive and its "bullPen" block of the ensemble's JSON, against an
// ensemble of four performers whose rows it may name. The performers are
// then evaluated where the rows put them, and what the bull pen saves from
// its archive form must load again and save to the same bytes.
#include "support/Evaluate.h"
#include "support/FreshState.h"
#include "support/FuzzTarget.h"

#include "forms/BullPen.h"
#include "view/Gui.h"

namespace
{
BullPen& Pen()
{
    return *GetGui()->GetBullPen();
}

std::string SavedPen()
{
    return fuzzsupport::Saved([](srd::archive::OutputArchive& archive) { archive << Pen(); });
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text = fuzzsupport::AsText(data, size);
    fuzzsupport::ResetSingletonsWithEnsemble();
    bool read = false;
    fuzzsupport::WithArchive(text, [&read](srd::archive::InputArchive& archive) {
        archive >> Pen();
        read = true;
    });
    if (read)
    {
        fuzzsupport::EvaluatePerformers();
        fuzzsupport::CheckResave(SavedPen(), [](srd::archive::InputArchive& archive) {
            archive >> Pen();
            return SavedPen();
        });
    }
    fuzzsupport::ResetSingletonsWithEnsemble();
    fuzzsupport::WithJson(text, [](const rapidjson::Document& document) {
        // The ensemble reader hands over the block only when it is an object.
        if (!document.IsObject())
            return;
        Pen().ImportJsonRapid(document);
        fuzzsupport::EvaluatePerformers();
        rapidjson::Document written(rapidjson::kObjectType);
        Pen().EmitJsonRapid(written, written.GetAllocator());
    });
    return 0;
}
