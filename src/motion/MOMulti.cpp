/*
 * Plays several motions one after another as a single motion. Points, angles and splits first look
 * up the child that covers a fraction, which relies on the children standing in walking order with
 * rising end fractions; length, drawing and calculation simply run through the list. The list owns
 * its children through plain pointers, so assignment, splitting and loading must hand over each
 * child exactly once, and the destructor frees what is left.
 */
#include "motion/MOMulti.h"

#include "motion/MOBezier.h"
#include "motion/MORotate.h"

#include "core/Archives.h"
#include "core/PointerVectorReader.h"
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/vector.hpp>
#include <wx/log.h>

#include <GL/gl.h>

#include <algorithm>
#include <memory>

STRIDERA_EXPORT_IMPLEMENT(MOMulti)

namespace
{
// Largest number of children a chain read from a file may have.
constexpr std::size_t kMaxChildren = 10000;

// Position of p within [low, high] as a fraction; 1 for an empty span.
float Rescale(float p, float low, float high)
{
    const float span = high - low;
    // The negated test also catches a span that is not a number, which a plain comparison with
    // zero would let through to the division.
    if (!(span > 0.0f))
        return 1.0f;
    // For example, 0.7 within 0.4 to 1 gives 0.3 / 0.6 = 0.5. The clamp absorbs rounding and
    // positions outside the span.
    return std::clamp((p - low) / span, 0.0f, 1.0f);
}

// Depth of chains being read, so nested chains in a damaged file cannot
// recurse without bound.
thread_local int s_loadDepth = 0;

// Counts one level for as long as it lives. The counter is per thread, so chains read on different
// threads do not add up.
struct DepthGuard
{
    DepthGuard()
    {
        // The sixteenth nested chain still passes and the seventeenth throws. A destructor does
        // not run for an object whose constructor throws, so the count is taken back by hand
        // first.
        if (++s_loadDepth > MOMulti::kMaxDepth)
        {
            --s_loadDepth;
            throw srd::archive::Error("MOMulti::load: chains nested too deeply");
        }
    }
    ~DepthGuard() { --s_loadDepth; }
};
} // namespace

MOMulti::MOMulti() : MotionObject(kTypeMulti) {}

MOMulti::~MOMulti()
{
    prv_Clear();
}

void MOMulti::prv_Clear()
{
    for (MotionObject* child : _pathList)
        delete child;
    _pathList.clear();
}

void MOMulti::AddChild(MotionObject* child)
{
    // Null is dropped here, which lets the other methods use each entry untested. The end fraction
    // is not adjusted: the child must bring its own and be added in walking order.
    if (child)
        _pathList.push_back(child);
}

void MOMulti::Calculate()
{
    for (MotionObject* child : _pathList)
        child->Calculate();
}

int MOMulti::prv_FindChild(float fraction, float& local) const
{
    // The first child whose end reaches the fraction covers it. With ends 0.25, 0.75 and 1, the
    // fraction 0.5 gives child 1 and local (0.5 - 0.25) / 0.5 = 0.5. A fraction right on a border
    // belongs to the earlier child: 0.25 gives child 0 at local 1. An empty list, or a fraction
    // beyond the last end, gives -1.
    for (std::size_t i = 0; i < _pathList.size(); ++i)
    {
        const float end = _pathList[i]->GetPercentOfSet();
        if (end >= fraction)
        {
            const float begin = i == 0 ? 0.0f : _pathList[i - 1]->GetPercentOfSet();
            const float span = end - begin;
            // A child that ends where it begins has no span to divide by, so it is entered at its
            // start.
            local = span > 0.0f ? (fraction - begin) / span : 0.0f;
            return static_cast<int>(i);
        }
    }
    return -1;
}

VECTOR3 MOMulti::GetPointAt(float fraction) const
{
    float local = 0.0f;
    const int index = prv_FindChild(fraction, local);
    if (index < 0)
    {
        wxLogError("MOMulti::GetPointAt: Could not find requested percent: %f", fraction);
        return VECTOR3();
    }
    return _pathList[index]->GetPointAt(local);
}

float MOMulti::GetAngleAt(float fraction) const
{
    if (_pathList.empty())
    {
        wxLogError("MOMulti::GetAngleAt: no paths in the list");
        return 0.0f;
    }
    // The exact ends skip the lookup, so a last child whose end was rounded to 0.9999 still gives
    // the final angle at 1.
    if (fraction == 0.0f)
        return _pathList.front()->GetAngleAt(0.0f);
    if (fraction == 1.0f)
        return _pathList.back()->GetAngleAt(1.0f);
    float local = 0.0f;
    const int index = prv_FindChild(fraction, local);
    if (index < 0)
    {
        wxLogError("MOMulti::GetAngleAt: Could not find requested percent: %f", fraction);
        return 0.0f;
    }
    return _pathList[index]->GetAngleAt(local);
}

float MOMulti::GetLength() const
{
    float length = 0.0f;
    for (const MotionObject* child : _pathList)
        length += child->GetLength();
    return length;
}

void MOMulti::Draw(unsigned int renderMode, bool showHandles)
{
    // glLoadName replaces the top name and needs one to be there, hence the push. Each child is
    // then drawn under its index, with the names it pushes itself stacked above.
    glPushName(0);
    for (std::size_t i = 0; i < _pathList.size(); ++i)
    {
        glLoadName(static_cast<GLuint>(i));
        _pathList[i]->Draw(renderMode, showHandles);
    }
    glPopName();
}

void MOMulti::AddLines(LineBatch& lines) const
{
    for (const auto& part : _pathList)
        part->AddLines(lines);
}

boost::shared_ptr<MotionObject> MOMulti::Clone() const
{
    boost::shared_ptr<MOMulti> copy(new MOMulti());
    *copy = *this;
    return copy;
}

MotionObject& MOMulti::operator=(const MotionObject& other)
{
    // A motion of another class leaves this chain as it is, without a log entry.
    const MOMulti* source = dynamic_cast<const MOMulti*>(&other);
    if (source)
        *this = *source;
    return *this;
}

MOMulti& MOMulti::operator=(const MOMulti& other)
{
    // Without this test, prv_Clear would delete the very children about to be copied.
    if (this == &other)
        return *this;
    prv_Clear();
    for (const MotionObject* child : other._pathList)
        _pathList.push_back(prv_NewCopy(*child));
    MotionObject::operator=(other);
    return *this;
}

MotionObject* MOMulti::prv_NewCopy(const MotionObject& child)
{
    // Children are owned through plain pointers, so the shared Clone does not serve.
    MotionObject* copy = nullptr;
    // The type picks the class to create, and the virtual assignment then fills it, going down
    // through nested chains. A new kind of motion needs its own case: under the default,
    // MOBezier's assignment would refuse it and leave a plain straight curve. The caller owns the
    // result.
    switch (child.GetType())
    {
    case kTypeRotate:
        copy = new MORotate();
        break;
    case kTypeMulti:
        copy = new MOMulti();
        break;
    default:
        copy = new MOBezier();
        break;
    }
    *copy = child;
    return copy;
}

boost::shared_ptr<MotionObject> MOMulti::SplitAt(float fraction)
{
    // Returns the part before the split, while this chain keeps the rest. With ends 0.25, 0.75 and
    // 1 split at 0.5, child 0 moves over and now ends at 0.5, and the first half of child 1
    // follows it, ending at 1. Here the remaining ends 0.75 and 1 become 0.5 and 1.
    boost::shared_ptr<MOMulti> before(new MOMulti());
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    float local = 0.0f;
    const int index = prv_FindChild(fraction, local);
    if (index < 0)
        return before;

    // Children wholly before the split move to the new chain; a split at a
    // child's end moves that child too.
    const int moved = local >= 1.0f ? index + 1 : index;
    for (int i = 0; i < moved; ++i)
    {
        MotionObject* child = _pathList[i];
        child->SetPercentOfSet(Rescale(child->GetPercentOfSet(), 0.0f, fraction));
        before->_pathList.push_back(child);
    }
    // Erasing drops the pointers without deleting the children, which the new chain now owns. A
    // split at the very end leaves this chain empty.
    _pathList.erase(_pathList.begin(), _pathList.begin() + moved);

    // A split inside a child cuts it in two; its first part ends the new chain.
    if (moved == index && local > 0.0f)
    {
        // With the earlier children erased, the child that covers the split stands at the front.
        // Its SplitAt returns the first part and leaves the remainder in the child itself.
        MotionObject* covering = _pathList.front();
        boost::shared_ptr<MotionObject> head = covering->SplitAt(local);
        if (head)
        {
            // The shared pointer frees head when this block ends, so the new chain needs a copy of
            // its own. Subset and end fraction are set on that copy, since a split piece does not
            // carry them over.
            MotionObject* piece = prv_NewCopy(*head);
            piece->SetSubset(covering->GetSubset());
            piece->SetPercentOfSet(1.0f);
            before->_pathList.push_back(piece);
        }
    }

    // Only the start of the cut child has moved, not its end, so every remaining end is rescaled
    // the same way from the split to 1.
    for (MotionObject* child : _pathList)
        child->SetPercentOfSet(Rescale(child->GetPercentOfSet(), fraction, 1.0f));
    return before;
}

void MOMulti::SaveWithType(srd::archive::OutputArchive& ar) const
{
    const int type = kTypeMulti;
    ar << type;
    Save(ar);
}

void MOMulti::Save(srd::archive::OutputArchive& ar) const
{
    ar << *this;
}

void MOMulti::Load(srd::archive::InputArchive& ar)
{
    ar >> *this;
}

template <class Archive>
void MOMulti::save(Archive& ar, const unsigned int) const
{
    // The library's own form of a vector of pointers: count, item version,
    // then each child through its pointer with its class's export key.
    ar & _pathList;
    // load takes the children first and the base second, so the order here must stay the same.
    ar & boost::serialization::base_object<MotionObject>(*this);
}

template <class Archive>
void MOMulti::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<MOMulti>(version, "MOMulti");
    // Must exist before the children are read: a nested chain enters load again from within the
    // reader.
    DepthGuard depth;
    // The children stay owned until the whole chain has been read.
    std::vector<std::unique_ptr<MotionObject>> children;
    PointerVectorReader<MotionObject> reader(children, "MOMulti children", kMaxChildren);
    ar >> boost::serialization::make_nvp("children", reader);
    ar & boost::serialization::base_object<MotionObject>(*this);
    // The old children are deleted only after every read has succeeded. If one throws, the unique
    // pointers free the new children and the old list is still intact.
    prv_Clear();
    for (auto& child : children)
        _pathList.push_back(child.release());
}

template void MOMulti::save(srd::archive::OutputArchive&, const unsigned int) const;
template void MOMulti::load(srd::archive::InputArchive&, const unsigned int);
