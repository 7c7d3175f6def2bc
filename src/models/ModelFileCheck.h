#pragma once
// Character model files (skeletons, animations and meshes in Cal3D's XML
// forms, and materials) checked before Cal3D reads them. Cal3D's loaders
// trust what they read: an attribute or a text that is missing is read
// through a null pointer, and bone, vertex and track numbers index its
// tables unchecked (when the model is loaded, posed or skinned), so a
// damaged file of the data folder crashes the program.
//
// A file passes when it has the shape the program's own generator writes,
// read by the same XML parser Cal3D uses: the one root element with its
// attributes, exactly the children and texts each element has there, every
// count matching what follows it, numbers where numbers stand, and every
// bone, vertex and parent number naming one that exists; the bones form
// trees (each child names its parent, no bone is its own ancestor). Files
// of another extension than ".xsf", ".xaf" and ".xmf" (the binary forms)
// are refused, and so are names holding a NUL, paths that are not files,
// and texts that are not plain XML (PlainXml), which the parser would stop
// the program on.
//
// Material files (".xrf", and any other name, which Cal3D reads in its
// binary form) come with uniforms from other users. Cal3D reads a header
// without MAGIC or VERSION through a null pointer, and reserves a binary
// material's map count before reading a single map. A material of at most
// kMaxMaterialBytes passes in the forms Cal3D reads that hold nothing more:
// - XML, chosen as Cal3D chooses (the name's last three letters are "xrf" in
//   any case): plain XML without a byte-order mark; an optional
//   declaration, then either <HEADER MAGIC="XRF" VERSION> followed by
//   <MATERIAL>, or one <MATERIAL VERSION> (its MAGIC, when given, "XRF");
//   VERSION a whole number Cal3D reads; in MATERIAL exactly AMBIENT,
//   DIFFUSE, SPECULAR (three or four whole numbers each), SHININESS (a
//   number within a float's range), then at most kMaxMaterialMaps MAP
//   elements, each with its text.
// - binary: "CRF" and a NUL, a version Cal3D reads, three colours, a
//   shininess within a float's range, a map count up to kMaxMaterialMaps and
//   that many names (a length, then that many bytes ending in the one NUL),
//   and nothing after them.

#include <cstddef>
#include <string>

class CalCoreModel;

class ModelFileCheck
{
public:
    // Loads the file into the core model through Cal3D once it passes;
    // false (or -1, the id Cal3D gives a failed load) when it does not, with
    // why in the program's log.
    static bool LoadSkeleton(CalCoreModel& model, const std::string& path);
    static int LoadAnimation(CalCoreModel& model, const std::string& path, const std::string& name);
    static int LoadMesh(CalCoreModel& model, const std::string& path, const std::string& name);
    static int LoadMaterial(CalCoreModel& model, const std::string& path);

    // Whether the file passes, and why not in `reason`. Animations and
    // meshes name the bones of a skeleton of that many bones.
    static bool Skeleton(const std::string& path, std::string& reason);
    static bool Animation(const std::string& path, int bones, std::string& reason);
    static bool Mesh(const std::string& path, int bones, std::string& reason);

    static constexpr int kMaxMaterialMaps = 8;
    static constexpr std::size_t kMaxMaterialBytes = 64 * 1024;
    static bool Material(const std::string& path, std::string& reason);
    // The bytes of a material file of that name (its last three letters
    // choose the form), not yet written anywhere.
    static bool MaterialBytes(const std::string& name, const std::string& bytes, std::string& reason);
};
