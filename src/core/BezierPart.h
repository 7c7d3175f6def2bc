#pragma once
// The common base of the nodes and segments that make up a curve path.

#include "core/ArchiveSupport.h"

// Stored as an int in both file forms.
enum BezierPartType : int
{
    BEZIER_PART_NODE = 1,
    BEZIER_PART_LINE = 2,
    BEZIER_PART_CURVE = 3
};

class BezierPart
{
public:
    BezierPart() = default;
    explicit BezierPart(BezierPartType type) : _type(type) {}
    BezierPart(const BezierPart& other) = default;
    virtual ~BezierPart() = default;

    // Copies the type only; the derived parts copy their own fields, and only
    // from a part of their own class.
    virtual BezierPart& operator=(const BezierPart& other);

    BezierPartType GetType() const { return _type; }
    bool IsNode() const { return _type == BEZIER_PART_NODE; }
    bool IsLine() const { return _type == BEZIER_PART_LINE; }
    bool IsCurve() const { return _type == BEZIER_PART_CURVE; }

protected:
    BezierPartType _type = BEZIER_PART_NODE;

private:
    friend class boost::serialization::access;
    // Defined for the text archives in BezierPart.cpp.
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(BezierPart, 0)
STRIDERA_EXPORT_KEY(BezierPart)
