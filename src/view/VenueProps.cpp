#include "view/VenueProps.h"

#include "app/GlobalSettings.h"
#include "equipment/PropStadium.h"
#include "equipment/PropStands.h"
#include "equipment/PropUDArena.h"

#include <GL/gl.h>

namespace
{
constexpr int kSceneryStands = 1;
constexpr int kSceneryStadium = 2;
} // namespace

VenueProps::VenueProps() = default;

// The arena goes first, the stands last.
VenueProps::~VenueProps()
{
    _arena.reset();
    _stadium.reset();
    _stands.reset();
}

void VenueProps::Draw(unsigned int renderMode, bool customCanvas)
{
    if (customCanvas)
    {
        if (!_arena)
            _arena = std::make_unique<PropUDArena>();
        _arena->Draw(renderMode);
        return;
    }
    glEnable(GL_ALPHA_TEST);
    glAlphaFunc(GL_GEQUAL, 0.7f);
    const int scenery = GlobalSettings::GetInstance()->GetSceneryType();
    // A set is read from its models once some of it can show: the top view
    // of the whole field, the first the program shows, sees none of it.
    if (scenery == kSceneryStands && (_stands || !PropStands::IsOutsideView()))
    {
        if (!_stands)
            _stands = std::make_unique<PropStands>();
        _stands->Draw(renderMode);
    }
    else if (scenery == kSceneryStadium && (_stadium || !PropStadium::IsOutsideView()))
    {
        if (!_stadium)
            _stadium = std::make_unique<PropStadium>();
        _stadium->Draw(renderMode);
    }
    glDisable(GL_ALPHA_TEST);
}
