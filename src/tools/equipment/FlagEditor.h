#pragma once
// The flag editor without its panel: a private working flag carried by the
// preview's guard figure, which spins it; the user changes its texture,
// shape, texture scale, colour overlay, flag and pole colours and opacity.
// The package commands of the flags' content folder ("Flags", ".flag")
// come from PackageEditor.
//
// Dragging a slider or holding a spin button sends a burst of changes: a
// burst of one control, each change less than 100 ms after the last, is one
// change of the history, recorded before its first step. The clock is the
// editor's, so tests can step it.
//
// A working flag without materials (no package could be read into it)
// cannot be coloured: the shape and colours need its cloth, and the preview
// draws it untinted.

#include "tools/equipment/EditorPreview.h"
#include "tools/equipment/PackageEditor.h"

#include <cal3d/corematerial.h>
#include <wx/colour.h>

#include <array>
#include <functional>
#include <memory>

class Flag;
class FlagSingleton;
class Gui;

class FlagEditor : public PackageEditor
{
public:
    // The controls whose changes come in bursts.
    enum Burst
    {
        kSliderScaleHorizontal,
        kSpinScaleHorizontal,
        kSliderScaleVertical,
        kSpinScaleVertical,
        kSliderOpacity,
        kBursts
    };
    // Changes of one control further apart than this are separate changes.
    static constexpr long long kBurstGapMs = 100;
    // The kind whose figure carries the flag.
    static constexpr const char* kKind = "Sally";
    // Sets the material's diffuse, specular and ambient colours to the
    // colour with that alpha.
    static void SetMaterialColour(const CalCoreMaterialPtr& material, const wxColour& colour, unsigned char alpha);

    // Opens on the registry's default flag (an empty working flag, logged,
    // when there is none).
    FlagEditor(Gui& gui, UndoSingleton& undo);
    ~FlagEditor() override;

    Flag& GetFlag() { return *currentFlag; }
    EditorPreview& GetPreview() { return _preview; }
    // Milliseconds of a steady clock; the system's unless set.
    void SetClock(std::function<long long()> clock) { _clock = std::move(clock); }

    // ---- Edits of the working flag, each recorded before it is made
    // Asks for an image and makes it the flag's texture.
    bool LoadTexture();
    bool LoadTextureFile(const wxString& path);
    void RemoveTexture();
    // An image file as the flag's shape; false, with nothing recorded, for a
    // flag without a cloth or an image that cannot be read.
    bool SetShapeFile(const wxString& path);
    void SetColourOverlay(bool overlay);
    // Picking a flag colour switches the overlay on.
    void SetFlagColour(const wxColour& colour);
    void SetPoleColour(const wxColour& colour);
    // A scale control's position (0 to 200) is the scale times 100; 0 is
    // kept as a scale of 1.
    void SetScalePosition(bool horizontal, int position, Burst control);
    void SetOpacity(int opacity);
    // The position a scale shows: the scale times 100, truncated.
    static int ScalePosition(float scale);

    // ---- The preview's colours, for one drawn frame: the flag colour (with
    // the overlay) or white, with the opacity, and the pole colour; put back
    // after the frame. Nothing for a flag without materials.
    void TintForFrame();
    void RestoreAfterFrame();
    bool SetFlagToModel(Flag& flag);
    // The registered flag of that name read whole into the working flag and
    // shown; false without the figure's kind or such a flag.
    bool SelectFlag(const wxString& name);
    // The default package ("DefaultFlag.flag") with an empty name.
    void LoadDefaultFlag();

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
    wxString GetExtension() const override { return "flag"; }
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
    static long long SteadyMilliseconds();
    void SetUpPreviewModel();
    // Records a change unless the control's burst goes on.
    void prv_RecordBurst(Burst control);
    bool prv_HasMaterials() const;
    void prv_Edited();

    Gui& _gui;
    FlagSingleton* flagSingleton;
    std::unique_ptr<Flag> currentFlag;
    EditorPreview _preview;
    std::function<long long()> _clock;
    // The time of each control's last change; below zero before the first.
    std::array<long long, kBursts> _lastChange;
    // The cloth's colours (ambient, diffuse, specular) and the pole's
    // diffuse colour, kept over a drawn frame.
    CalCoreMaterial::Color _savedCloth[3]{};
    CalCoreMaterial::Color _savedPole{};
    bool _clothSaved = false;
    bool _tinted = false;
};
