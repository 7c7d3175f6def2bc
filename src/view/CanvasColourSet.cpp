/*
 * Converts a set of six canvas colours to and from JSON and archives. The JSON side walks two
 * parallel tables of keys and member pointers, so an entry's position must match in both. The
 * archive side streams the members directly, in an order that save and load must share.
 */
#include "view/CanvasColourSet.h"

#include "core/Archives.h"

namespace
{
// JSON keys in the order they are written.
const char* const kKeys[6] = {"canvasColor", "hashColor", "fieldNumbersColor", "majorColor", "minorColor", "stepColor"};
// The colour of each key; the archive uses an order of its own.
VECTOR4 CanvasColourSet::* const kMembers[6] = {&CanvasColourSet::canvasColor,       &CanvasColourSet::hashColor,
                                                &CanvasColourSet::fieldNumbersColor, &CanvasColourSet::majorColor,
                                                &CanvasColourSet::minorColor,        &CanvasColourSet::stepColor};
} // namespace

void CanvasColourSet::EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    // An object passed in keeps its members. AddMember does not look for an existing key, so
    // emitting twice into one object would duplicate them.
    if (!object.IsObject())
        object.SetObject();
    for (int i = 0; i < 6; ++i)
    {
        rapidjson::Value colour;
        (this->*kMembers[i]).EmitJsonRapid(colour, allocator);
        // StringRef stores only a pointer to the key, which works because the literals live as
        // long as the program.
        object.AddMember(rapidjson::StringRef(kKeys[i]), colour, allocator);
    }
}

void CanvasColourSet::ImportJsonRapid(const rapidjson::Value& object)
{
    if (!object.IsObject())
        return;
    for (int i = 0; i < 6; ++i)
    {
        const auto member = object.FindMember(kKeys[i]);
        // A missing key, or one whose value is not an array, leaves that colour as it was.
        if (member != object.MemberEnd() && member->value.IsArray())
            (this->*kMembers[i]).ImportJsonRapid(member->value);
    }
}

bool CanvasColourSet::operator==(const CanvasColourSet& other) const
{
    return canvasColor == other.canvasColor && hashColor == other.hashColor &&
           fieldNumbersColor == other.fieldNumbersColor && majorColor == other.majorColor &&
           minorColor == other.minorColor && stepColor == other.stepColor;
}

template <class Archive>
void CanvasColourSet::save(Archive& ar, const unsigned int) const
{
    // The field numbers' colour comes last so that load can leave it out for version 0, where it
    // keeps its present value.
    ar << canvasColor << majorColor << hashColor << minorColor << stepColor << fieldNumbersColor;
}

template <class Archive>
void CanvasColourSet::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<CanvasColourSet>(version, "CanvasColourSet");
    ar >> canvasColor >> majorColor >> hashColor >> minorColor >> stepColor;
    // Sets of version 0 had no colour for the printed field numbers.
    if (version >= 1)
        ar >> fieldNumbersColor;
}

template void CanvasColourSet::save(srd::archive::OutputArchive&, const unsigned int) const;
template void CanvasColourSet::load(srd::archive::InputArchive&, const unsigned int);
