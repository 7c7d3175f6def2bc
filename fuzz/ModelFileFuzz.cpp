// Character model files of the program's data folder, damaged: the input's
// first byte picks the file (a model configuration, a skeleton, an
// animation or a mesh) and the rest is its content; the other files are
// the shipped ones (the upper body of the musicians' kind, with one mesh).
// The model loader refuses a file it cannot take; a model it takes is
// posed and skinned as a figure is, without a fault.
#include "support/FuzzTarget.h"

#include "models/CalCoreModelLoader.h"

#include <cal3d/coremodel.h>
#include <cal3d/model.h>
#include <cal3d/mixer.h>
#include <cal3d/renderer.h>
#include <cal3d/skeleton.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <fstream>
#include <string>
#include <vector>

namespace
{
const char* const kShippedFolder = "data/Male01/";
// The file each kind of input replaces; the configuration is the input
// itself.
const char* const kFiles[] = {"", "upper.xsf", "attention.xaf", "cymbalLeft18_mesh.xmf"};
constexpr int kKinds = 4;

void Write(const std::string& path, const char* data, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(data, static_cast<std::streamsize>(size));
}

// A folder holding copies of the shipped files, and their bytes.
struct Copies
{
    std::string folder;
    std::vector<std::string> shipped;
};

const Copies& ShippedCopies()
{
    static const Copies copies = [] {
        Copies made;
        made.folder = (wxFileName::GetTempDir() + wxFileName::GetPathSeparator() +
                       wxString::Format("stridera-model-fuzz-%lu", wxGetProcessId()))
                          .utf8_string();
        wxFileName::Mkdir(wxString::FromUTF8(made.folder), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        made.folder += "/";
        made.shipped.resize(kKinds);
        for (int kind = 1; kind < kKinds; ++kind)
        {
            srd::archive::ReadFileBytes(wxString(kShippedFolder) + kFiles[kind], made.shipped[kind]);
            Write(made.folder + kFiles[kind], made.shipped[kind].data(), made.shipped[kind].size());
        }
        const std::string config = "path = " + made.folder + "\nskeleton = " + kFiles[1] + "\nanimation = " +
                                   kFiles[2] + "\nmesh = " + kFiles[3] + "\n";
        Write(made.folder + "model.cfg", config.data(), config.size());
        return made;
    }();
    return copies;
}

// Poses the model as a figure is drawn: every mesh attached, the first
// animation blended, the skeleton moved and every vertex skinned.
void Pose(CalCoreModel& core)
{
    CalModel model(&core);
    for (int mesh = 0; mesh < core.getCoreMeshCount(); ++mesh)
        model.attachMesh(mesh);
    if (core.getCoreAnimationCount() > 0)
        model.getMixer()->blendCycle(0, 1.0f, 0.0f);
    model.update(0.25f);
    CalRenderer* renderer = model.getRenderer();
    if (!renderer->beginRendering())
        return;
    std::vector<float> vertices;
    for (int mesh = 0; mesh < renderer->getMeshCount(); ++mesh)
        for (int submesh = 0; renderer->selectMeshSubmesh(mesh, submesh); ++submesh)
        {
            vertices.resize(static_cast<std::size_t>(renderer->getVertexCount()) * 3 + 3);
            renderer->getVertices(vertices.data());
        }
    renderer->endRendering();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const Copies& copies = ShippedCopies();
    const int kind = data[0] % kKinds;
    const char* content = reinterpret_cast<const char*>(data + 1);
    std::string config = copies.folder + "model.cfg";
    if (kind == 0)
    {
        // Its paths name the shipped files, from the working folder.
        config = copies.folder + "input.cfg";
        Write(config, content, size - 1);
    }
    else
        Write(copies.folder + kFiles[kind], content, size - 1);
    if (CoreModelPtr model = CalCoreModelLoader().LoadCalCoreModel(config))
        Pose(*model);
    if (kind != 0)
        Write(copies.folder + kFiles[kind], copies.shipped[kind].data(), copies.shipped[kind].size());
    return 0;
}
