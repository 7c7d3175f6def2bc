#pragma once
// The canvas with the bull pen beside it as one archive object: the body of
// a canvas file, and of a drill file that keeps its canvas. Canvas files
// written by the field scene itself hold this same object (class version 11,
// untracked), so files written before and after read alike, byte for byte.

#include "core/ArchiveSupport.h"

#include <memory>

class BullPen;
class CanvasModel;

class CanvasArchive
{
public:
    // For writing the canvas and the bull pen (none when null).
    CanvasArchive(const CanvasModel& canvas, const BullPen* bullPen);
    // For reading into the canvas and the bull pen. What an older archive
    // does not hold comes from a new canvas; the canvas keeps its canvas
    // path. Both are replaced only by a complete read, the bull pen only
    // when the archive holds one.
    CanvasArchive(CanvasModel& canvas, std::unique_ptr<BullPen>& bullPen);

private:
    const CanvasModel* _source = nullptr;
    const BullPen* _sourceBullPen = nullptr;
    CanvasModel* _target = nullptr;
    std::unique_ptr<BullPen>* _targetBullPen = nullptr;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(CanvasArchive, 11)
