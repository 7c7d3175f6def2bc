// The canvas in the scene's archive (canvas files and drill files). The
// scene writes its bull pen between the head and the tail.
#include "view/CanvasModel.h"

#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"

namespace
{
// Both values pass through Finite before either is streamed, and they go out as one array of two,
// the form in which LoadHead reads them back.
template <class Archive>
void SavePair(Archive& ar, const float (&pair)[2], const char* what)
{
    const float finite[2] = {srd::archive::Finite(pair[0], what), srd::archive::Finite(pair[1], what)};
    ar << finite;
}
} // namespace

// Writes only the newest layout, in exactly the order LoadHead reads for version 11 and up. A
// field added or moved here needs the same change there, under a version test, or everything after
// it is read from the wrong place.
template <class Archive>
void CanvasModel::SaveHead(Archive& ar) const
{
    SavePair(ar, _canvasHalfSize, "canvas size");
    const float hash = srd::archive::Finite(_hashDistance, "hash distance");
    ar << hash << _snapType << _minorDivisions;
    SavePair(ar, _majorDistance, "grid distance");
    ar << _paperColours << _canvasColours << _gridType << _fieldType << _usingTexture;
    SavePair(ar, _textureScale, "texture scale");
    ar << _marbleStyle << _texturePath << _printColours;
}

// Each origin is followed by its alignment type, and LoadTail reads them as such pairs.
template <class Archive>
void CanvasModel::SaveTail(Archive& ar) const
{
    const float x = srd::archive::Finite(_gridAlign[0], "grid origin");
    const float y = srd::archive::Finite(_gridAlign[1], "grid origin");
    ar << x << _gridAlignWidthType << y << _gridAlignDepthType << _gridNumbering << _canvasImagePenWidth;
}

template <class Archive>
void CanvasModel::LoadHead(Archive& ar, unsigned int version)
{
    // The oldest layout starts with one more float, which has to be consumed for the next reads to
    // line up.
    if (version == 0)
    {
        float unused = 0.0f;
        ar >> unused;
    }
    ar >> _canvasHalfSize >> _hashDistance >> _snapType >> _minorDivisions >> _majorDistance;
    // Before version 3 only five canvas colours were stored; the paper colours then keep the
    // values they had.
    if (version >= 3)
        ar >> _paperColours >> _canvasColours;
    else
        ar >> _canvasColours.majorColor >> _canvasColours.minorColor >> _canvasColours.hashColor >>
            _canvasColours.stepColor >> _canvasColours.canvasColor;
    // Held in a local so that the type is applied through SetFieldType, after CheckLoadedValues
    // has run on the values read so far.
    int fieldType = kFieldCollege;
    ar >> _gridType >> fieldType;
    CheckLoadedValues();
    SetFieldType(fieldType, false);
    ar >> _usingTexture >> _textureScale >> _marbleStyle >> _texturePath;
    if (version >= 11)
        ar >> _printColours;
    else
    {
        VECTOR4* colours[4] = {&_printColours.majorColor, &_printColours.minorColor, &_printColours.stepColor,
                               &_printColours.fieldNumbersColor};
        // Versions 5 to 10 hold four colour strings, older ones three; with three,
        // fieldNumbersColor keeps its value.
        for (int i = 0; i < (version >= 5 ? 4 : 3); ++i)
        {
            wxString text;
            ar >> text;
            colours[i]->SetFromColourString(text);
        }
    }
    // These sixteen strings are read only to be dropped: what follows the head in the archive
    // starts after them.
    if (version < 6)
        for (int i = 0; i < 16; ++i)
        {
            wxString unused;
            ar >> unused;
        }
}

template <class Archive>
void CanvasModel::LoadTail(Archive& ar, unsigned int version)
{
    if (version < 4)
    {
        _gridAlignWidthType = kAlignWidthCenter;
        _gridAlign[0] = 0.0f;
    }
    else if (version < 10)
    {
        // Versions 4 to 9 stored a flag and no origin, so the origin is worked out from the
        // alignment; when the type is already the right one, it is computed directly.
        bool centred = true;
        ar >> centred;
        const int type = centred ? kAlignWidthCenter : kAlignLeft;
        if (type != _gridAlignWidthType)
            SetGridAlignWidthType(type, false);
        else
            prv_CalculateGridAlignX();
    }
    else
        ar >> _gridAlign[0] >> _gridAlignWidthType;
    if (version >= 7)
        ar >> _gridAlign[1] >> _gridAlignDepthType;
    else
    {
        _gridAlignDepthType = kAlignFront;
        prv_CalculateGridAlignY();
    }
    // Older files leave the numbering and the pen width as they were before loading.
    if (version >= 8)
        ar >> _gridNumbering;
    if (version >= 9)
        ar >> _canvasImagePenWidth;
    CheckLoadedValues();
}

// The template bodies are visible only in this source file, so each archive type used elsewhere
// needs its instantiation here.
template void CanvasModel::SaveHead(srd::archive::OutputArchive&) const;
template void CanvasModel::SaveTail(srd::archive::OutputArchive&) const;
template void CanvasModel::LoadHead(srd::archive::InputArchive&, unsigned int);
template void CanvasModel::LoadTail(srd::archive::InputArchive&, unsigned int);
