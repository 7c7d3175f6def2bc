#pragma once
// The texture images of a drum set's four drums, kept so that a change of
// drum textures can be undone.

#include <wx/image.h>

class DrumSet;

class DrumSetInfo
{
public:
    // Four empty images.
    DrumSetInfo() = default;
    // Copies of the drums' texture images; a drum the set does not have is
    // reported and kept as a blank 4 x 4 black image.
    explicit DrumSetInfo(DrumSet& drumSet);

    // Gives each drum of the set its kept image; drums the set does not have
    // are skipped.
    void ApplyTo(DrumSet& drumSet) const;

    const wxImage& GetSnare() const { return _snare; }
    const wxImage& GetTenor() const { return _tenor; }
    const wxImage& GetBass() const { return _bass; }
    const wxImage& GetCymbals() const { return _cymbals; }

private:
    wxImage _snare;
    wxImage _tenor;
    wxImage _bass;
    wxImage _cymbals;
};
