#pragma once
// The surroundings of the field in the 3D view: grandstands, a stadium or,
// around a custom canvas, an indoor arena. Made once, at the end of the
// scene's first set-up or at the first draw, and kept until the scene goes.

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

    // Makes every set not made yet; the stands are drawn once as they are made.
    void Create();
    // The arena on a custom canvas; otherwise the stands (scenery type 1) or
    // the stadium (2), whose fragments under alpha 0.7 are not drawn.
    void Draw(unsigned int renderMode, bool customCanvas);

    bool IsCreated() const { return _stands && _stadium && _arena; }

private:
    std::unique_ptr<PropStands> _stands;
    std::unique_ptr<PropStadium> _stadium;
    std::unique_ptr<PropUDArena> _arena;
};
