#pragma once
// Character model files (skeletons, animations and meshes in Cal3D's XML
// forms) checked before Cal3D reads them. Cal3D's loaders trust what they
// read: an attribute or a text that is missing is read through a null
// pointer, and bone, vertex and track numbers index its tables unchecked
// (when the model is loaded, posed or skinned), so a damaged file of the
// data folder crashes the program.
//
// A file passes when it has the shape the program's own generator writes,
// read by the same XML parser Cal3D uses: the one root element with its
// attributes, exactly the children and texts each element has there, every
// count matching what follows it, numbers where numbers stand, and every
// bone, vertex and parent number naming one that exists; the bones form
// trees (each child names its parent, no bone is its own ancestor). Files
// of another extension than ".xsf", ".xaf" and ".xmf" (the binary forms)
// are refused.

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

    // Whether the file passes, and why not in `reason`. Animations and
    // meshes name the bones of a skeleton of that many bones.
    static bool Skeleton(const std::string& path, std::string& reason);
    static bool Animation(const std::string& path, int bones, std::string& reason);
    static bool Mesh(const std::string& path, int bones, std::string& reason);
};
