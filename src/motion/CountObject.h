#pragma once
// The count events that take effect at one count of a set. The object owns
// its events; the list order is the order of application and of JSON output.

#include "core/ArchiveSupport.h"
#include "core/PointerVectorReader.h"
#include "motion/CountEvent.h"

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/vector.hpp>
#include <rapidjson/document.h>

#include <memory>
#include <vector>

class EventState;
class PerformanceEventTally;

class CountObject
{
public:
    explicit CountObject(short count = 0);
    CountObject(const CountObject& other);
    CountObject& operator=(const CountObject& rhs);
    ~CountObject();

    short GetCount() const { return _count; }
    void SetCount(short count) { _count = count; }

    std::vector<CountEvent*>& GetEvents() { return _events; }
    const std::vector<CountEvent*>& GetEvents() const { return _events; }
    bool HasEvents() const { return !_events.empty(); }

    // Index of the first event of the type and true; -1 and false when none.
    bool FindEvent(int type, int& index) const;
    bool HasEvent(int type) const;
    CountEvent* GetEvent(int type) const;
    // Takes ownership; replaces an event of the same type in its place,
    // otherwise appends.
    void SetEvent(CountEvent* event);
    void RemoveEvent(int type);
    void Clear();

    float GetLowerBodyAngle() const;
    float GetUpperBodyAngle() const;
    int GetEquipment() const;

    // Applies the events to the state in list order. With honourDelays an
    // event with a delay is queued and applied once its delay has passed.
    void GetCurrentStatus(EventState& state, bool honourDelays) const;

    // Adds the performer held first by the tally's "CURRENT_PERFORMER" group
    // to the performer group named after each event's type; false when that
    // group is absent or no event was tallied.
    bool TallyEvents(PerformanceEventTally& tally) const;

    // Appends one object per event to the "events" array.
    void EmitJsonRapid(rapidjson::Value& array, JsonAllocator& allocator) const;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        ar << boost::serialization::make_nvp("count", _count);
        ar << boost::serialization::make_nvp("events", _events);
    }
    template <class Archive>
    void load(Archive& ar, unsigned int);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    short _count;
    std::vector<CountEvent*> _events;
};

STRIDERA_ARCHIVE_CLASS(CountObject, 0)

template <class Archive>
void CountObject::load(Archive& ar, unsigned int version)
{
    CheckStoredVersion<CountObject>(version, "CountObject");
    ar >> boost::serialization::make_nvp("count", _count);
    std::vector<std::unique_ptr<CountEvent>> events;
    PointerVectorReader<CountEvent> reader(events, "CountObject events");
    ar >> boost::serialization::make_nvp("events", reader);
    Clear();
    for (auto& event : events)
        _events.push_back(event.release());
}
