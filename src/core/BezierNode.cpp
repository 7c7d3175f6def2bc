/*
 * Copies and archives path nodes. Saving and loading both handle the base part first, then the
 * point, the fraction and the smooth flag, so a change to one order must be made in the other.
 */
#include "core/BezierNode.h"

#include "core/Archives.h"
#include <boost/serialization/base_object.hpp>

STRIDERA_EXPORT_IMPLEMENT(BezierNode)

BezierNode& BezierNode::operator=(const BezierPart& other)
{
    // The cast result is a BezierNode, so the assignment picks the overload below instead of
    // calling this one again.
    if (const auto* node = dynamic_cast<const BezierNode*>(&other))
        *this = *node;
    return *this;
}

BezierNode& BezierNode::operator=(const BezierNode& other)
{
    if (this != &other)
    {
        BezierPart::operator=(other);
        _point = other._point;
        _percent = other._percent;
        _smooth = other._smooth;
    }
    return *this;
}

template <class Archive>
void BezierNode::save(Archive& ar, const unsigned int) const
{
    ar & boost::serialization::base_object<BezierPart>(*this);
    const float percent = srd::archive::Finite(_percent, "BezierNode::percent");
    ar & _point & percent & _smooth;
}

template <class Archive>
void BezierNode::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<BezierNode>(version, "BezierNode");
    ar & boost::serialization::base_object<BezierPart>(*this);
    // The base load accepts line and curve types too, so they have to be refused here.
    if (_type != BEZIER_PART_NODE)
        throw srd::archive::Error("BezierNode::load: stored part is not a node");
    ar & _point & _percent & _smooth;
}

template void BezierNode::save(srd::archive::OutputArchive&, const unsigned int) const;
template void BezierNode::load(srd::archive::InputArchive&, const unsigned int);
