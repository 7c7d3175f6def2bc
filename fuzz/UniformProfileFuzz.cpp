// A uniform profile (".uni") as a model kind lists its uniforms: read alone,
// then listed beside a copy of itself, which must give two distinct names
// and leave the profiles readable. Every profile the full reader that
// dresses figures takes (without core models here) is listed under the same
// name; the list also takes profiles whose lines come in another order.
#include "support/FuzzTarget.h"

#include "equipment/LoadedUniforms.h"
#include "equipment/UniformProfiles.h"

#include <wx/filename.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace
{
// The kind's folder in the run's own home, with a uniform folder holding one
// material, as the seeds name it.
const std::filesystem::path& KindFolder()
{
    static const std::filesystem::path folder = [] {
        const std::filesystem::path kind(GetUniformFolderPath("Fuzz", false).utf8_string());
        std::filesystem::create_directories(kind / "Blue");
        std::ofstream(kind / "Blue" / "Shirt_material.xrf")
            << "<MATERIAL VERSION=\"1000\" NUMMAPS=\"2\"><MAP>Shirt.png</MAP><MAP>ShirtAlpha.tga</MAP></MATERIAL>\n";
        return kind;
    }();
    return folder;
}

void WriteProfile(const std::filesystem::path& path, const uint8_t* data, size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::filesystem::path& kind = KindFolder();
    WriteProfile(kind / "A.uni", data, size);
    WriteProfile(kind / "B.uni", data, size);
    const std::unique_ptr<Uniform> alone = UniformProfiles::LoadUniformProfile(wxFileName((kind / "A.uni").string()));

    UniformProfiles profiles("Fuzz");
    const std::unique_ptr<Uniform> full =
        LoadedUniforms("Fuzz", profiles).LoadUniform(wxFileName((kind / "A.uni").string()));
    if (full && (!alone || full->GetName() != alone->GetName()))
        fuzzsupport::Fail("the profile and full readers disagree", fuzzsupport::AsText(data, size));
    profiles.LoadUniformProfiles();
    const auto& listed = profiles.GetProfiles();
    if (listed.size() != (alone ? 2u : 0u))
        fuzzsupport::Fail("a profile read alone is not listed twice", fuzzsupport::AsText(data, size));
    if (alone && listed[0]->GetName() == listed[1]->GetName())
        fuzzsupport::Fail("two profiles keep one name", listed[0]->GetName().utf8_string());
    // The copy reads again, renamed or (without a name line) as it was.
    if (alone)
    {
        const auto again = UniformProfiles::LoadUniformProfile(wxFileName((kind / "B.uni").string()));
        if (!again || (again->GetName() != listed[1]->GetName() && again->GetName() != alone->GetName()))
            fuzzsupport::Fail("a renamed profile does not read again", listed[1]->GetName().utf8_string());
    }
    return 0;
}
