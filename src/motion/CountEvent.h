#pragma once
// A count event: a change to one aspect of a performer that takes effect at a
// count of a set. CountEvent is the abstract base of the eight event classes;
// it holds the type code, the delay in beats and the propagate flag.

#include "core/ArchiveSupport.h"
#include "core/JsonMembers.h"

#include <boost/serialization/assume_abstract.hpp>
#include <rapidjson/document.h>
#include <wx/string.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <string>
#include <string_view>

// Type codes of the count events. 1703 belongs to no event class.
namespace CountEventType
{
constexpr int angleUpperBody = 1700;
constexpr int angleLowerBody = 1701;
constexpr int equipmentChange = 1702;
constexpr int animationEvent = 1704;
constexpr int equipmentPose = 1705;
constexpr int marchingTechnique = 1706;
constexpr int uniformChange = 1707;
constexpr int equipmentTexture = 1708;
} // namespace CountEventType

using JsonAllocator = rapidjson::Document::AllocatorType;

// Loaders refuse a class stored with a newer version than the program knows.
template <class T>
void CheckStoredVersion(unsigned int version, const char* what)
{
    srd::archive::CheckVersion<T>(version, what);
}

class CountEvent
{
public:
    CountEvent(int type, float delay, bool propagate);
    CountEvent(const CountEvent& other) = default;
    virtual ~CountEvent() = default;

    // Copies delay and propagate; the type code never changes. A source of
    // another type fails the assertion "_type == rhs._type".
    virtual CountEvent& operator=(const CountEvent& rhs);
    // Type code, delay and propagate only: subclass fields are not compared.
    virtual bool operator==(const CountEvent& rhs) const;
    bool operator!=(const CountEvent& rhs) const { return !(*this == rhs); }

    // Reads the event from the enclosing object, under its type name.
    void ImportJsonRapid(const rapidjson::Value& value);
    // Reads the event from its own object.
    virtual void ImportOwnJsonRapid(const rapidjson::Value& own);
    // The name of the event's own object in an enclosing one.
    const char* GetJsonKey() const;
    // Adds the event to the enclosing object, under its type name.
    virtual void EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const;
    virtual CountEvent* Clone() const = 0;
    virtual wxString GetTypeName() const = 0;

    int GetType() const { return _type; }
    float GetDelay() const { return _delay; }
    bool GetPropagate() const { return _propagate; }
    // How long after its count the event takes effect, in counts.
    void SetDelay(float delay) { _delay = delay; }

    void EmitBaseJson(rapidjson::Value& own, JsonAllocator& allocator, bool writePropagate) const;

protected:
    // Older archives of some classes hold the delay outside the base part.
    void prv_SetDelay(float delay) { _delay = delay; }

    // The event's own object inside the enclosing one, or null when the
    // member is absent or not an object.
    const rapidjson::Value* prv_FindOwnObject(const rapidjson::Value& value) const;
    // Adds `own` to the enclosing object under the type name.
    void prv_AddOwnObject(rapidjson::Value& object, rapidjson::Value& own, JsonAllocator& allocator) const;

    // The members of the event's own object, found in one walk: the base's
    // at kPropagate and kDelay (our writer puts them first), then the class's
    // keys from kOwnKeys on.
    enum BaseKey { kPropagate, kDelay, kOwnKeys };
    template <std::size_t N>
    static JsonMembers<N + kOwnKeys> FindOwnMembers(const rapidjson::Value& own, const std::string_view (&keys)[N])
    {
        std::array<std::string_view, N + kOwnKeys> all{"propagate", "delay"};
        std::copy(std::begin(keys), std::end(keys), all.begin() + kOwnKeys);
        return JsonMembers<N + kOwnKeys>(own, all);
    }
    // Reads the base's members found with the class's.
    template <std::size_t N>
    void ImportBaseJson(const JsonMembers<N>& members)
    {
        prv_ImportBaseJson(members[kPropagate], members[kDelay]);
    }

    // JSON member readers, given the member found (may be null): the field
    // is left unchanged when the member is absent or of another kind. A
    // number is taken when it is stored as a floating value, or as an integer
    // that fits 32 bits; a value that does not fit a finite float is refused.
    static bool ReadFloat(const rapidjson::Value* member, float& out);
    static bool ReadString(const rapidjson::Value* member, wxString& out);
    static bool ReadUtf8(const rapidjson::Value* member, std::string& out);
    // The member when it is a string, else null.
    static const rapidjson::Value* AsString(const rapidjson::Value* member);
    static void AddString(rapidjson::Value& own, const char* name, const wxString& text, JsonAllocator& allocator);

private:
    void prv_ImportBaseJson(const rapidjson::Value* propagate, const rapidjson::Value* delay);

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    int _type;
    float _delay;
    bool _propagate;
};

BOOST_SERIALIZATION_ASSUME_ABSTRACT(CountEvent)
STRIDERA_ARCHIVE_CLASS(CountEvent, 2)

// Clone hook of pointer containers; other code copies events through it.
CountEvent* new_clone(const CountEvent& event);

// The type code of a type name (case-sensitive); 0 with a logged error for
// any other name.
int GetCountEventType(const wxString& type);

// A new event of the type with the default values of its class; null with a
// logged error for a code that no event class has.
CountEvent* CreateCountEvent(int type);

template <class Archive>
void CountEvent::save(Archive& ar, unsigned int) const
{
    const float delay = srd::archive::Finite(_delay, "CountEvent delay");
    ar << boost::serialization::make_nvp("type", _type);
    ar << boost::serialization::make_nvp("delay", delay);
    ar << boost::serialization::make_nvp("propagate", _propagate);
}

template <class Archive>
void CountEvent::load(Archive& ar, unsigned int version)
{
    CheckStoredVersion<CountEvent>(version, "CountEvent");
    int type = 0;
    ar >> boost::serialization::make_nvp("type", type);
    // The archive created the object by its class; a code of another class
    // would put the event into the wrong state slot.
    if (type != _type)
        throw srd::archive::Error("CountEvent: stored type code does not match the event class");
    if (version >= 1)
        ar >> boost::serialization::make_nvp("delay", _delay);
    if (version >= 2)
        ar >> boost::serialization::make_nvp("propagate", _propagate);
}
