// Character model files checked before Cal3D reads them: every shipped
// skeleton, animation and mesh passes; damaged copies of them (which Cal3D
// reads through null pointers or indexes its tables with) are refused, and
// the model loader makes no model of them instead of crashing.
#include "models/CalCoreModelLoader.h"
#include "models/ModelFileCheck.h"
#include "support/TestFiles.h"

#include <gtest/gtest.h>

#include <wx/log.h>

#include <filesystem>
#include <regex>
#include <string>

namespace
{
namespace fs = std::filesystem;

const char* const kShippedSkeleton = "data/Male01/upper.xsf";
const char* const kShippedAnimation = "data/Male01/attention.xaf";
const char* const kShippedMesh = "data/Male01/cymbalLeft18_mesh.xmf";
constexpr int kShippedBones = 16;

// The shipped file with the first match of the pattern replaced, written
// beside the other damaged files under the name.
std::string DamagedCopy(const char* shipped, const std::string& pattern, const std::string& replacement,
                        const std::string& name)
{
    const std::string text = testsupport::ReadBytes(fs::path(shipped));
    const std::string damaged = std::regex_replace(text, std::regex(pattern), replacement,
                                                   std::regex_constants::format_first_only);
    EXPECT_NE(damaged, text) << pattern;
    const std::string path = testsupport::TempFolder("damaged models") + "/" + name;
    testsupport::WriteBytes(path, damaged);
    return path;
}
} // namespace

TEST(ModelFileCheck, PassesEveryShippedSkeletonAnimationAndMesh)
{
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator("data"))
    {
        const std::string path = entry.path().string();
        const std::string extension = entry.path().extension().string();
        std::string reason;
        if (extension == ".xsf")
            EXPECT_TRUE(ModelFileCheck::Skeleton(path, reason)) << path << ": " << reason;
        else if (extension == ".xaf")
            EXPECT_TRUE(ModelFileCheck::Animation(path, 4096, reason)) << path << ": " << reason;
        else if (extension == ".xmf")
            EXPECT_TRUE(ModelFileCheck::Mesh(path, 4096, reason)) << path << ": " << reason;
        else
            continue;
        ++checked;
    }
    EXPECT_GT(checked, 0) << "no model files under data/";
}

TEST(ModelFileCheck, RefusesDamagedCopiesAndTheLoaderMakesNoModelOfThem)
{
    enum Kind
    {
        kSkeleton,
        kAnimation,
        kMesh
    };
    const struct
    {
        const char* what;
        Kind kind;
        const char* pattern;
        const char* replacement;
    } cases[] = {
        {"a parent past the bones", kSkeleton, "<PARENTID>0</PARENTID>", "<PARENTID>99</PARENTID>"},
        {"a child past the bones", kSkeleton, "<CHILDID>1</CHILDID>", "<CHILDID>77</CHILDID>"},
        {"a child whose parent is another bone", kSkeleton, "<CHILDID>1</CHILDID>", "<CHILDID>3</CHILDID>"},
        {"a bone that is its own ancestor", kSkeleton, "<PARENTID>-1</PARENTID>", "<PARENTID>1</PARENTID>"},
        {"a bone without a name", kSkeleton, "NAME=\"Hips\"", ""},
        {"a translation without text", kSkeleton, "<TRANSLATION>0 0 95</TRANSLATION>", "<TRANSLATION></TRANSLATION>"},
        {"more bones announced than held", kSkeleton, "NUMBONES=\"16\"", "NUMBONES=\"17\""},
        {"a track of a bone past the bones", kAnimation, "BONEID=\"0\"", "BONEID=\"99\""},
        {"a track without keyframes", kAnimation, "NUMKEYFRAMES=\"2\"", "NUMKEYFRAMES=\"0\""},
        {"a rotation of three numbers", kAnimation, "<ROTATION>0 0 0 1</ROTATION>", "<ROTATION>0 0 0</ROTATION>"},
        {"an influence of a bone past the bones", kMesh, "<INFLUENCE ID=\"14\">", "<INFLUENCE ID=\"99\">"},
        {"a face of a vertex past the vertices", kMesh, "VERTEXID=\"0 1 16\"", "VERTEXID=\"0 1 9999\""},
        {"fewer vertices announced than held", kMesh, "NUMVERTICES=\"111\"", "NUMVERTICES=\"5\""},
        {"a vertex without its position", kMesh, "<POS>19 0 80</POS>", ""},
        {"its root element broken", kMesh, "<MESH", "MESH"},
    };
    const char* const shipped[] = {kShippedSkeleton, kShippedAnimation, kShippedMesh};
    const char* const names[] = {"upper.xsf", "attention.xaf", "cymbalLeft18_mesh.xmf"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string path = DamagedCopy(shipped[c.kind], c.pattern, c.replacement, names[c.kind]);
        std::string reason;
        const bool passed = c.kind == kSkeleton ? ModelFileCheck::Skeleton(path, reason)
                            : c.kind == kAnimation ? ModelFileCheck::Animation(path, kShippedBones, reason)
                                                   : ModelFileCheck::Mesh(path, kShippedBones, reason);
        EXPECT_FALSE(passed);
        EXPECT_FALSE(reason.empty());

        // The shipped files but the damaged one, through a configuration.
        std::string files[] = {kShippedSkeleton, kShippedAnimation, kShippedMesh};
        files[c.kind] = path;
        const std::string config = testsupport::TempFolder("damaged models") + "/model.cfg";
        testsupport::WriteBytes(config, "skeleton = " + files[0] + "\nanimation = " + files[1] +
                                            "\nmesh = " + files[2] + "\n");
        wxLogNull quiet;
        EXPECT_FALSE(CalCoreModelLoader().LoadCalCoreModel(config));
    }

    // The binary forms are not read.
    std::string reason;
    const std::string binary = testsupport::TempFolder("damaged models") + "/upper.csf";
    fs::copy_file(kShippedSkeleton, binary, fs::copy_options::overwrite_existing);
    EXPECT_FALSE(ModelFileCheck::Skeleton(binary, reason));
}
