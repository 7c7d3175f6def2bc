#pragma once
// The drum set editor without its panel: a private working copy of one drum
// set, worn by the preview's figure of the male kind, whose drum textures
// the user replaces one instrument at a time; the package commands of the
// drum sets' content folder ("Drums", ".drum") come from PackageEditor.

#include "tools/equipment/EditorPreview.h"
#include "tools/equipment/PackageEditor.h"

#include <memory>
#include <vector>

class DrumSet;
class DrumSetSingleton;
class EquipmentTexture;
class Gui;

class DrumSetEditor : public PackageEditor
{
public:
    // The instruments whose textures the editor changes lie strictly
    // between these ids.
    static constexpr int kFirstDrum = 1800;
    static constexpr int kLastDrum = 1900;
    static constexpr int kSnare = 1801;
    // The kind whose figure wears the set, and its attention pose.
    static constexpr const char* kKind = "James";
    static constexpr int kAttention = 1710;

    // Opens on the registry's default drum set (an empty working copy,
    // logged, when there is none), the figure holding the snare.
    DrumSetEditor(Gui& gui, UndoSingleton& undo);
    ~DrumSetEditor() override;

    DrumSet& GetDrumSet() { return *currentDrumSet; }
    EditorPreview& GetPreview() { return _preview; }
    // The field scene's equipment entries of the drums, in list order.
    std::vector<const EquipmentTexture*> GetInstruments() const;
    const EquipmentTexture* GetCurrentEquipment() const { return _currentEquipment; }

    // The instrument the figure holds and whose texture Load Texture
    // replaces; recorded as a change.
    void ChooseInstrument(const EquipmentTexture* entry);
    // Asks for an image and makes it the current instrument's texture.
    bool LoadTexture();
    // The image file as the current instrument's texture.
    bool LoadTextureFile(const wxString& path);

    // The working copy on the figure, its banner on the boards.
    bool SetDrumSetToModel(DrumSet& drumSet);
    // The registered set of that name read whole into the working copy and
    // shown; false without the figure's kind or such a set.
    bool SelectDrumSet(const wxString& name);
    // The default template ("DefaultDrumSet.drum") with an empty name.
    void LoadDefaultDrumSet();

    wxString GetItemName() const override;
    wxString GetItemCreator() const override;
    bool IsItemEditable() const override;
    wxFileName GetItemFile() const override;
    wxArrayString GetRegisteredNames() const override;

protected:
    void SetItemIdentity(const wxString& name, const wxString& creator, bool editable) override;
    void SetItemFile(const wxFileName& file) override;
    bool LoadItem(const wxFileName& file) override;
    bool WriteItem(const wxFileName& file) override;
    bool WriteItemToFolder() override;
    void LoadDefaultItem() override;
    bool SelectItem(const wxString& name) override;
    void ShowItem() override;
    std::unique_ptr<UndoAction> MakeChange() override;
    wxString GetContentFolder() const override;
    wxString GetExtension() const override { return "drum"; }
    bool IsNameRegistered(const wxString& name) const override;
    wxFileName GetRegisteredFile(const wxString& name) const override;
    wxString ReadPackageName(const wxFileName& file) const override;
    wxString GetDefaultName() const override;
    void AfterAccept() override;
    void AfterSave() override;
    void Unregister(const wxString& name) override;
    void LogPreviousMissing(const wxString& name) const override;
    void LogNoDefault() const override;

private:
    static Texts prv_Texts();
    void SetUpPreviewModel();

    Gui& _gui;
    DrumSetSingleton* drumSetSingleton;
    std::unique_ptr<DrumSet> currentDrumSet;
    const EquipmentTexture* _currentEquipment = nullptr;
    EditorPreview _preview;
};
