#pragma once
// Reads a model configuration file into a Cal3D core model: a text file of
// "key = value" lines naming the skeleton, animations, meshes and materials
// of one core model, a path prefix and a scale. Every map of every material
// then gets its texture: map 0 a colour texture, later maps transparency
// textures, each as a TextureSlot carried as the map's Cal3D user data
// (MaterialTextures); the GL textures are made at their first bind.
//
// Keys: scale, path, skeleton, animation, mesh, material (case-sensitive).
// A value is appended to the path prefix as written. Lines end at LF; a CR
// before it ends the value; a last line without LF is not read.

#include "models/CoreModelPtr.h"

#include <wx/string.h>

#include <memory>
#include <string>

class TextureSlot;

class CalCoreModelLoader
{
public:
    // The core model of the file, owned by the caller; none when anything
    // fails (logged). Paths are relative to the working folder.
    CoreModelPtr LoadCalCoreModel(const std::string& fileName);

    // The texture of an image file for a material's colour map (".raw",
    // or any picture PictureDecoder reads; one of another extension than
    // ".tga" padded to powers of two); none when it cannot be read
    // (logged).
    std::unique_ptr<TextureSlot> LoadTexture(const std::string& fileName);
    // The transparency texture of an image file for a later map: the first
    // byte of each pixel of a ".raw" or ".tga" file; none for other files.
    std::unique_ptr<TextureSlot> LoadTextureAlpha(const std::string& fileName);
    // Whether LoadTextureAlpha reads a file of that name (".raw" or ".tga",
    // letter case ignored).
    static bool ReadsTransparencyFrom(const std::string& fileName);
    // Why the last texture asked for was not made, in a sentence naming its
    // file; empty after one that was.
    const wxString& GetRefusal() const { return _refusal; }

private:
    bool prv_LoadTextures(CalCoreModel& model, const std::string& prefix);

    // Prefix for the file names of a configuration; no operation sets it.
    std::string _basePath;
    wxString _refusal;
};
