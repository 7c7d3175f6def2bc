/*
 * Takes the textures of four named drums out of a drum set and can later give them back. Valid
 * textures are duplicated in both directions, so the record and the drums share no pixels.
 */
#include "undo/DrumSetInfo.h"

#include "equipment/DrumSet.h"

#include <wx/log.h>

namespace
{
// Copying an empty image is refused by the toolkit.
wxImage DrumSetInfoCopy(const wxImage& image)
{
    // Plain wxImage assignment shares the pixel data; Copy() duplicates it.
    return image.IsOk() ? image.Copy() : wxImage();
}

wxImage DrumSetInfoImageOf(DrumSet& drumSet, const char* type)
{
    if (const Drum* drum = drumSet.GetDrum(type))
        return DrumSetInfoCopy(drum->GetTexture());
    wxLogError("DrumSetInfo::DrumSetInfo %s image doesn't exist. Creating blank.", type);
    wxImage blank(4, 4);
    // Writes zero to all 48 bytes, three for each of 16 pixels.
    blank.Clear(0);
    return blank;
}

void DrumSetInfoApply(DrumSet& drumSet, const char* type, const wxImage& image)
{
    if (Drum* drum = drumSet.GetDrum(type))
        drum->SetTexture(DrumSetInfoCopy(image));
}
} // namespace

DrumSetInfo::DrumSetInfo(DrumSet& drumSet)
    : _snare(DrumSetInfoImageOf(drumSet, "Snare")), _tenor(DrumSetInfoImageOf(drumSet, "Tenor")),
      _bass(DrumSetInfoImageOf(drumSet, "Bass")), _cymbals(DrumSetInfoImageOf(drumSet, "Cymbals"))
{
}

// A default-made record hands empty images to the drums present.
void DrumSetInfo::ApplyTo(DrumSet& drumSet) const
{
    DrumSetInfoApply(drumSet, "Snare", _snare);
    DrumSetInfoApply(drumSet, "Tenor", _tenor);
    DrumSetInfoApply(drumSet, "Bass", _bass);
    DrumSetInfoApply(drumSet, "Cymbals", _cymbals);
}
