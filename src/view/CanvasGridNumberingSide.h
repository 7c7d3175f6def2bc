#pragma once
// How the major grid lines of one axis of a custom canvas are labelled:
// numbers (from a starting value, by an increment, up or down) or letters,
// counted from the canvas edge or outwards from the centre line.

#include <boost/serialization/split_member.hpp>

#include "core/ArchiveSupport.h"

#include <rapidjson/document.h>
#include <wx/string.h>

class CanvasGridNumberingSide
{
public:
    static constexpr int kLetters = 0;
    static constexpr int kNumbers = 1;

    CanvasGridNumberingSide() = default;
    CanvasGridNumberingSide(int type, bool center, int startingValue, int increment, bool ascending)
        : type(type), center(center), startingValue(startingValue), increment(increment), ascending(ascending)
    {
    }

    int type = kNumbers;
    bool center = false;
    int startingValue = 0;
    int increment = 1;
    bool ascending = true;

    // "numbers" for any type but letters.
    wxString GetTypeName() const;
    // Adds the member "numbering": type and centring, and for numbers the
    // starting value, increment and direction.
    void EmitJsonRapid(rapidjson::Value& object, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // Reads the side from the value's "numbering" object, else from the value
    // itself; a value that is neither changes nothing.
    void ImportJsonRapid(const rapidjson::Value& value);

    bool operator==(const CanvasGridNumberingSide& other) const;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(CanvasGridNumberingSide, 0)
