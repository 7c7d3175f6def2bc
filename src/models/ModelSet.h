#pragma once
// One performer's figure in a model kind: an upper-body and a lower-body
// character model drawn together, and the names of what the figure wears
// and plays. The drum set and the flag are held by name and looked up in
// their registries on use, so a registry rescan never leaves a set pointing
// at an item that went.

#include <wx/string.h>

#include <memory>
#include <string>
#include <vector>

class CallyModel;
class DrumSet;
class Flag;

class ModelSet
{
public:
    ModelSet(std::unique_ptr<CallyModel> upper, std::unique_ptr<CallyModel> lower);
    // Releases the lower-body model, then the upper-body model.
    ~ModelSet();
    ModelSet(const ModelSet&) = delete;
    ModelSet& operator=(const ModelSet&) = delete;

    CallyModel* GetUpperModel() const { return _upper.get(); }
    CallyModel* GetLowerModel() const { return _lower.get(); }

    const wxString& GetEquipment() const { return _equipment; }
    void SetEquipment(const wxString& equipment) { _equipment = equipment; }
    const wxString& GetUpperAnimation() const { return _upperAnimation; }
    void SetUpperAnimation(const wxString& animation) { _upperAnimation = animation; }

    // The flag of the set's flag name in the flag registry; null when it
    // has none of that name or it does not load.
    Flag* GetFlag() const;
    const wxString& GetFlagName() const { return _flag; }
    void SetFlag(const Flag& flag);
    const wxString& GetDrumSetName() const { return _drumSet; }
    void SetDrumSet(const DrumSet& drumSet);

    // Forgets the one-shot equipment animations whose mixer action has
    // ended or is fading out.
    void PurgeFinishedActions();

    int uniformId = -1;
    // The uniform name last asked for in UTF-8, as count events hold it,
    // and how many uniforms the kind had loaded then.
    std::string uniformRequest;
    bool uniformRequested = false;
    std::size_t uniformsLoadedAtRequest = 0;
    // The name asked for was not loaded and has been told: drawing asks
    // every frame, and the log must not fill up with the same line.
    bool uniformMissingTold = false;
    // File names of one-shot equipment animations started and not yet seen
    // to end.
    std::vector<wxString> activeActions;
    wxString lowerAnimation;
    // What the field scene last dressed the set in: the equipment id, and
    // the drum set or flag name with the uniform and the registries'
    // generation it was put on under (a uniform or a rescan undoes it).
    bool equipmentDressed = false;
    int dressedEquipment = 0;
    bool textureDressed = false;
    wxString dressedTexture;
    int dressedTextureUniform = -1;
    unsigned dressedGeneration = 0;

private:
    wxString _equipment = "None";
    wxString _flag = "Flag1";
    wxString _drumSet = "Brellum Blue";
    wxString _upperAnimation = "Set";
    std::unique_ptr<CallyModel> _upper;
    std::unique_ptr<CallyModel> _lower;
};
