/*
 * Takes a snapshot of a flag's look and writes it back on request. Valid images are duplicated
 * both ways, so record and flag share no pixels and one record can be applied repeatedly.
 */
#include "undo/FlagInfo.h"

#include "equipment/Flag.h"

namespace
{
// Copying an empty image is refused by the toolkit.
wxImage FlagInfoCopy(const wxImage& image)
{
    return image.IsOk() ? image.Copy() : wxImage();
}
} // namespace

FlagInfo::FlagInfo(const Flag& flag)
    : _texture(FlagInfoCopy(flag.GetTexture())), _shape(FlagInfoCopy(flag.GetShape())),
      _flagColour(flag.GetFlagColour()), _poleColour(flag.GetPoleColour()), _opacity(flag.GetOpacity()),
      _colourOverlay(flag.GetColourOverlay())
{
    // Filled in the body because GetScale delivers both values through its arguments.
    flag.GetScale(_scaleX, _scaleY);
}

void FlagInfo::ApplyTo(Flag& flag) const
{
    flag.SetFlagColour(_flagColour);
    flag.SetPoleColour(_poleColour);
    flag.SetColourOverlay(_colourOverlay);
    flag.SetOpacity(_opacity);
    flag.SetShape(FlagInfoCopy(_shape));
    flag.SetTexture(FlagInfoCopy(_texture));
    flag.SetScale(_scaleX, _scaleY);
}
