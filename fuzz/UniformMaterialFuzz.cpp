// A uniform's material file as wearing the uniform reads it: a profile of
// the musicians' kind names the input as the material of a shirt and of the
// legs, once under a name ending in "xrf" (read in the XML form) and once
// under one ending in "crf" (the binary form), beside the pictures its maps
// may name. A uniform that loads is worn on the shipped upper and lower
// body, every mesh attached, and each submesh's colours, shininess and maps
// are read as drawing reads them; then it is released. A uniform that is
// refused has loaded nothing onto the models.
#include "support/FuzzTarget.h"

#include "equipment/LoadedUniforms.h"
#include "equipment/UniformProfiles.h"
#include "models/CalCoreModelLoader.h"
#include "models/CoreModelPtr.h"

#include <cal3d/coremodel.h>
#include <cal3d/model.h>
#include <cal3d/renderer.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace
{
// The body parts named: the front of the shirt and the left leg.
constexpr int kShirt = 1001;
constexpr int kLeg = 4000;

struct Kind
{
    CoreModelPtr upper;
    CoreModelPtr lower;
    fs::path folder;
};

void WriteFile(const fs::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The shipped models of the kind, and a uniform folder whose profiles name
// the input under both names, with the pictures a material's maps name.
const Kind& TheKind()
{
    static const Kind kind = [] {
        Kind made;
        made.upper = CalCoreModelLoader().LoadCalCoreModel("data/Male01Top.cfg");
        made.lower = CalCoreModelLoader().LoadCalCoreModel("data/Male01Bottom.cfg");
        if (!made.upper || !made.lower)
            fuzzsupport::Fail("the shipped models of the kind do not load", "data/Male01Top.cfg");
        made.upper->createCoreMaterialThread(kShirt);
        made.lower->createCoreMaterialThread(kLeg);
        made.folder =
            fs::temp_directory_path() / ("stridera-fuzz-uniform-material-" + std::to_string(wxGetProcessId()));
        fs::create_directories(made.folder / "Fuzz");
        for (const char* form : {"xrf", "crf"})
            WriteFile(made.folder / (std::string(form) + ".uni"),
                      std::string("Directory = Fuzz/\nName = Fuzz\n") + std::to_string(kShirt) + " = In." + form +
                          "\n" + std::to_string(kLeg) + " = In." + form + "\n");
        wxImage picture(4, 4);
        picture.SetRGB(wxRect(0, 0, 4, 4), 200, 30, 30);
        picture.SaveFile(wxString::FromUTF8((made.folder / "Fuzz" / "Shirt.png").string()), wxBITMAP_TYPE_PNG);
        picture.SaveFile(wxString::FromUTF8((made.folder / "Fuzz" / "ShirtAlpha.tga").string()), wxBITMAP_TYPE_TGA);
        return made;
    }();
    return kind;
}

int LoadedMaterials(CalCoreModel& model)
{
    int count = 0;
    for (int id = 0; id < model.getCoreMaterialCount(); ++id)
        count += model.getCoreMaterial(id) ? 1 : 0;
    return count;
}

// The model wearing the uniform, as a figure is drawn: every mesh attached,
// the uniform's material set, and what drawing asks of each submesh.
void Wear(CalCoreModel& core, int uniformId)
{
    CalModel model(&core);
    for (int mesh = 0; mesh < core.getCoreMeshCount(); ++mesh)
        model.attachMesh(mesh);
    model.setMaterialSet(uniformId);
    model.update(0.0f);
    CalRenderer* renderer = model.getRenderer();
    if (!renderer->beginRendering())
        return;
    unsigned char colour[4];
    for (int mesh = 0; mesh < renderer->getMeshCount(); ++mesh)
        for (int submesh = 0; renderer->selectMeshSubmesh(mesh, submesh); ++submesh)
        {
            renderer->getAmbientColor(colour);
            renderer->getDiffuseColor(colour);
            renderer->getSpecularColor(colour);
            volatile float shininess = renderer->getShininess();
            (void)shininess;
            for (int map = 0; map < renderer->getMapCount(); ++map)
                (void)renderer->getMapUserData(map);
        }
    renderer->endRendering();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Kind& kind = TheKind();
    const std::string bytes = fuzzsupport::AsText(data, size);
    for (const char* form : {"xrf", "crf"})
    {
        WriteFile(kind.folder / "Fuzz" / (std::string("In.") + form), bytes);
        UniformProfiles profiles("James");
        LoadedUniforms uniforms("James", profiles);
        uniforms.SetCoreModels(kind.upper.get(), kind.lower.get());
        const int upper = LoadedMaterials(*kind.upper);
        const int lower = LoadedMaterials(*kind.lower);
        const std::unique_ptr<Uniform> uniform =
            uniforms.LoadUniform(wxFileName(wxString::FromUTF8((kind.folder / (std::string(form) + ".uni")).string())));
        if (!uniform)
        {
            if (LoadedMaterials(*kind.upper) != upper || LoadedMaterials(*kind.lower) != lower)
                fuzzsupport::Fail("a uniform refused loaded materials", bytes);
            continue;
        }
        Wear(*kind.upper, uniform->GetId());
        Wear(*kind.lower, uniform->GetId());
        uniforms.ReleaseUniform(*uniform);
    }
    return 0;
}
