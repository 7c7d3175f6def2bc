// A flag package (".flag") as another user hands it over: its profile read
// alone, then the whole package with its images. What the program saves
// from a package it accepted must read again with the same name, colours,
// opacity and scale.
#include "support/FuzzTarget.h"
#include "support/PackageFuzz.h"

#include "equipment/Flag.h"

#include <wx/filename.h>

namespace
{
std::string Summary(const Flag& flag)
{
    // Without the overlay the cloth is saved white; scales are saved with
    // six decimals.
    const wxColour c = flag.GetColourOverlay() ? flag.GetFlagColour() : wxColour(255, 255, 255);
    const auto scale = [](float value) { return value < 0.001f ? std::string("small") : std::to_string(value); };
    return flag.GetName().utf8_string() + "|" + flag.GetCreator().utf8_string() + "|" +
           std::to_string(c.Red()) + " " + std::to_string(c.Green()) + " " + std::to_string(c.Blue()) + "|" +
           std::to_string(flag.GetOpacity()) + "|" + std::to_string(flag.GetColourOverlay()) + "|" +
           scale(flag.GetScaleX()) + " " + scale(flag.GetScaleY());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzsupport::InstallFreshKindModels();
    const wxFileName file(fuzzsupport::WritePackage("In.flag", data, size).string());
    Flag profile;
    profile.LoadProfile(file);

    Flag flag;
    if (flag.LoadFlag(file, true))
    {
        const wxFileName saved(fuzzsupport::PackagePath("Saved.flag").string());
        if (flag.GetTexture().IsOk() && flag.GetShape().IsOk() && flag.SaveFlag(saved))
        {
            Flag again;
            if (!again.LoadFlag(saved, true))
                fuzzsupport::Fail("a saved flag does not read again", Summary(flag));
            if (Summary(again) != Summary(flag))
                fuzzsupport::FailMismatch(Summary(flag), Summary(again));
            again.Unload();
        }
        flag.Unload();
    }
    SeamSlot<EquipmentModels>::Set(nullptr);
    return 0;
}
