#pragma once
// One body part of a uniform: the material file it wears now and the one its
// profile gave it, each with the character-model library's material id, and
// the two images that material names (the colour texture and the alpha
// texture). A new part has no material: both ids are -1.

#include <wx/filename.h>
#include <wx/string.h>

class UniformPart
{
public:
    // Wears the material; with alsoDefault the profile's material becomes
    // the same.
    void SetMaterial(const wxString& file, int index, bool alsoDefault)
    {
        _materialFile = file;
        _materialIndex = index;
        if (alsoDefault)
        {
            _defaultMaterialFile = file;
            _defaultMaterialIndex = index;
        }
    }
    void SetTextureFilePath(const wxFileName& file) { _textureFile = file; }
    void SetAlphaTextureFilePath(const wxFileName& file) { _alphaFile = file; }

    const wxFileName& GetTextureFile() const { return _textureFile; }
    const wxFileName& GetAlphaFile() const { return _alphaFile; }
    const wxString& GetDefaultMaterialFile() const { return _defaultMaterialFile; }
    int GetDefaultMaterialIndex() const { return _defaultMaterialIndex; }
    const wxString& GetMaterialFile() const { return _materialFile; }
    int GetMaterialIndex() const { return _materialIndex; }

private:
    wxFileName _textureFile;
    wxFileName _alphaFile;
    wxString _defaultMaterialFile;
    int _defaultMaterialIndex = -1;
    wxString _materialFile;
    int _materialIndex = -1;
};
