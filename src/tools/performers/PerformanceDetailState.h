#pragma once
// What the performance detail panel shows, read from the document without a
// window: the first selected performer at a set, subset and count. Angles and
// the facing type are those in effect at the count (the latest event of
// their type in the set up to the count, else the set's start); the
// marching technique is the one the set starts with; equipment, equipment
// texture and uniform are those of the performer's current event state.
// Missing data gives the neutral values (angle 0, "Directional", "Glide
// Step", multiplier 1, holds 0 and disabled, empty lists).

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

#include <vector>

class Performer;
class PerformerGroup;

class PerformanceDetailState
{
public:
    // An entry of an action list.
    struct Action
    {
        wxString label;
        int poseType = 0;
        wxString animation;
        float fadeIn = 0.5f;
        bool propagate = true;
    };
    // A hold spin.
    struct Hold
    {
        int value = 0;
        bool enabled = false;
        int maximum = 8;
    };
    // An entry of a choice with what it stands for.
    struct Item
    {
        wxString name;
        const void* data = nullptr;
    };

    // Reads everything for the selection (may be null) at that time; the
    // holds only when asked.
    PerformanceDetailState(const PerformerGroup* selection, int set, int subset, int count, bool withHolds);

    bool hasSelection = false;
    float upperAngle = 0.0f;
    float lowerAngle = 0.0f;
    int facingType = 0;
    int marchingTechnique = 1720;
    float stepMultiplier = 1.0f;
    Hold stepoff;
    Hold endingHold;
    std::vector<Action> upperActions;
    std::vector<Action> lowerActions;
    // Equipment entries (EquipmentTexture) and the name in effect.
    std::vector<Item> equipment;
    wxString equipmentName;
    // Uniform profiles (Uniform) and the name in effect.
    std::vector<Item> uniforms;
    wxString uniformName;
    // Drum sets (James) or flags (Sally); the label stays as it was for
    // other model types (empty here).
    wxString textureLabel;
    std::vector<Item> textures;
    wxString textureName;

private:
    void prv_ReadAngles(int set, int count);
    void prv_ReadHolds(int set, int subset);
    void prv_ReadUpperActions();
    void prv_ReadLowerActions();
    void prv_ReadEquipment();
    void prv_ReadTextures();

    boost::shared_ptr<Performer> _first;
};
