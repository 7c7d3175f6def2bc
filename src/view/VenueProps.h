#pragma once
// The surroundings of the field in the 3D view: grandstands, a stadium or,
// around a custom canvas, an indoor arena. Each set is read from its models
// the first time some of it can show in the view it is drawn in (the arena
// the first time it is drawn) and kept until the scene goes: a scene shows
// one set at a time, and the start one at most.

#include <memory>

class PropStadium;
class PropStands;
class PropUDArena;

class VenueProps
{
public:
    VenueProps();
    ~VenueProps();
    VenueProps(const VenueProps&) = delete;
    VenueProps& operator=(const VenueProps&) = delete;

    // The arena on a custom canvas; otherwise the stands (scenery type 1) or
    // the stadium (2), whose fragments under alpha 0.7 are not drawn.
    void Draw(unsigned int renderMode, bool customCanvas);

    // Which sets have been made (their models read) so far.
    bool HasStands() const { return _stands != nullptr; }
    bool HasStadium() const { return _stadium != nullptr; }
    bool HasArena() const { return _arena != nullptr; }

private:
    std::unique_ptr<PropStands> _stands;
    std::unique_ptr<PropStadium> _stadium;
    std::unique_ptr<PropUDArena> _arena;
};
