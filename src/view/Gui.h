#pragma once
// The field scene: the process-wide object that owns what the field view
// draws besides the performers and forms themselves.

#include "models/ModelControl.h"

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class EquipmentTexture;

class Gui : public ModelControl
{
public:
    // The scene, created on first use.
    static Gui* GetInstance();
    static void DestroyInstance();

    ~Gui() override;

    // Reads "bitmaps/Equipment/Equipment.cfg" into the equipment list.
    void CreateEquipmentTextures();
    void ClearEquipmentTextures();
    const std::vector<std::unique_ptr<EquipmentTexture>>& GetEquipmentTextureList() const { return _equipmentTextures; }

    // Name of the first entry with the id; "None" when no entry has it.
    wxString GetEquipmentName(int id) const;
    // Id of the first entry whose name equals the text exactly; 0 when none.
    int GetEquipmentId(const wxString& name) const;

    // The performer marker image tinted with the colour; an empty bitmap
    // until the marker images are loaded.
    wxBitmap CreatePerformerMarkerBitmap(const wxString& marker, const wxColour& colour);
    // Makes the model instance current and gives it the drum set ("James")
    // or flag ("Sally") of that name; nothing changes for a name not found.
    void SetModelEquipmentTexture(const wxString& model, int instance, const wxString& texture);

private:
    Gui();
    Gui(const Gui&) = delete;
    Gui& operator=(const Gui&) = delete;

    bool prv_ApplyEquipmentKey(const wxString& key, const wxString& value, std::unique_ptr<EquipmentTexture>& entry);

    std::vector<std::unique_ptr<EquipmentTexture>> _equipmentTextures;

    static Gui* _instance;
};

// The field scene (Gui::GetInstance).
Gui* GetGui();
