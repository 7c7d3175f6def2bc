#pragma once
// One entry of the field scene's equipment list: an instrument or piece of
// guard equipment a performer can carry, with its id, name and categories,
// and the picture the top view draws of it in front of a performer's marker.

#include <wx/string.h>

#include <memory>

class TextureSlot;

class EquipmentTexture
{
public:
    EquipmentTexture();
    ~EquipmentTexture();
    EquipmentTexture(const EquipmentTexture&) = delete;
    EquipmentTexture& operator=(const EquipmentTexture&) = delete;

    wxString materialPath;
    // The picture's image file, relative to the working folder; empty for
    // an entry without one.
    wxString path;
    int DrillEnum = 0;
    wxString name;
    wxString root1;
    wxString root2;
    float width = 0.0f;  // width x scale at the time the width was read
    float height = 0.0f; // height x scale at the time the height was read
    float scale = 1.0f;

    // The display list that draws the picture in the current GL colour,
    // width by height field units, its top edge centred on the origin so
    // that it hangs towards -y. The image is read, its texture made and the
    // list compiled the first time it is asked for, with the field view's
    // context current; 0 when the picture cannot be read (it is then not
    // tried again) or no texture could be made.
    unsigned int GetDisplayList();
    // The picture's coverage and its texture; null before the first draw
    // and when the picture cannot be read.
    const TextureSlot* GetPicture() const { return _picture.get(); }
    // Frees the list and the texture in the context that made them; the
    // next draw makes them again from the file.
    void ReleaseGl();

private:
    bool prv_ReadPicture();
    void prv_CompileList(unsigned int texture);

    std::unique_ptr<TextureSlot> _picture;
    bool _pictureTried = false;
    unsigned int _displayList = 0;
};
