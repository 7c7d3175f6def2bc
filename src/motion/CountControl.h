#pragma once
// A performer's count events in one set: an ordered map from a count of the
// set to the CountObject holding the events at that count. The control owns
// its objects. The object at count 0, which nearly every control holds (a
// new control holds it empty), may be kept in the control itself; every
// other object is a block of its own.

#include "core/ArchiveSupport.h"
#include "core/CollectionWriter.h"
#include "motion/CountObject.h"

#include <boost/container/flat_map.hpp>
#include <boost/container/small_vector.hpp>
#include <boost/serialization/utility.hpp>
#include <rapidjson/document.h>

#include <functional>
#include <utility>

class EventState;
class PerformanceEventTally;

class CountControl
{
public:
    // Ordered by count in one array; most sets hold only the object at
    // count 0, which needs no block of its own for its entry. An iterator
    // lasts until an entry is added or erased.
    using CountMap = boost::container::flat_map<short, CountObject*, std::less<short>,
                                                boost::container::small_vector<std::pair<short, CountObject*>, 1>>;

    // Holds one empty CountObject at count 0.
    CountControl();
    // Holds no CountObject, for a reader that fills it at once.
    struct Empty
    {
    };
    explicit CountControl(Empty);
    CountControl(const CountControl& other);
    CountControl& operator=(const CountControl& rhs);
    ~CountControl();

    // Deletes every CountObject, the one at count 0 too.
    void Clear();

    const CountMap& GetCountObjects() const { return _countObjects; }

    // The object at exactly that count, created empty when absent.
    CountObject* GetCountObject(short count);
    void EraseCount(short count);
    void EraseIfEmpty(CountMap::iterator entry);

    // Takes ownership of the event.
    void AddEvent(short count, CountEvent* event);
    void RemoveEvent(int type, short count);
    void RemoveAllEventsOfType(int type);

    // The object with the greatest count not above the given one, or null.
    // The "at" lookups below look only at that single object.
    CountObject* GetLatestCountObject(short count) const;
    CountEvent* GetEventAt(short count, int type) const;
    float GetLowerBodyAngleAt(short count) const;
    float GetUpperBodyAngleAt(short count) const;
    int GetEquipmentAt(short count) const;

    bool HasEventAtCount(int type, short count) const;
    bool HasEventAfter(int type, short count) const;
    // The greatest count below `before` (-1: the last count + 1) that holds an
    // event of the type.
    bool GetPreviousEventCount(int type, int before, int& count) const;
    // The greatest count read as unsigned 16 bits; -1 when the map is empty.
    int GetLastCount() const;

    void ApplyEventsAt(short count, EventState& state, bool honourDelays) const;
    // Tallies the events at exactly that count; false when there are none.
    bool TallyEventsAt(short count, PerformanceEventTally& tally) const;

    // Replaces counts from..to (inclusive) with copies of the source's.
    void CopyRange(short from, short to, const CountControl& source);
    // Copies every source count, shifted by the offset, over this control's.
    void CopyEventsFrom(const CountControl& source, short offset);

    // Reads a "countEvents" array, adding to what the control holds.
    void ImportJsonRapid(const rapidjson::Value& value);
    // Appends one element per count that holds events.
    void EmitJsonRapid(rapidjson::Value& array, JsonAllocator& allocator) const;

private:
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        // Written as the std::map it once was.
        const CollectionWriter<CountMap, std::pair<const short, CountObject*>> writer(_countObjects);
        ar << boost::serialization::make_nvp("countObjects", writer);
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()

    friend class LoadingCountMap;
    void prv_Store(short count, CountObject* object);
    // Deletes an object of the map, or empties the one kept in place.
    void prv_Free(CountObject* object);
    // The same for any map whose count-0 object may be `kept`.
    static void prv_Release(CountObject* object, CountObject& kept);
    // A copy of the object for the count, which the map does not hold yet.
    CountObject* prv_CopyAt(short count, const CountObject& source);
    void prv_ImportElement(const rapidjson::Value& element);

    CountMap _countObjects;
    // The object at count 0 when the map holds it in place (an entry
    // pointing here); empty otherwise.
    CountObject _atZero;
};

STRIDERA_ARCHIVE_CLASS(CountControl, 1)

// The objects of a count map being read, owned until the whole map has been
// read and handed over. The object at count 0 may be read in place.
class LoadingCountMap
{
public:
    LoadingCountMap() = default;
    LoadingCountMap(const LoadingCountMap&) = delete;
    LoadingCountMap& operator=(const LoadingCountMap&) = delete;
    ~LoadingCountMap()
    {
        for (auto& entry : _map)
            if (entry.second != &_atZero)
                delete entry.second;
    }
    // Stores the object at the count; an object read there before is deleted.
    void Store(short count, std::unique_ptr<CountObject> object)
    {
        CountObject*& slot = _map[count];
        CountControl::prv_Release(slot, _atZero);
        slot = object.release();
    }
    // Where the object at count 0 is read in place; StoreAtZero keeps it.
    CountObject& AtZero() { return _atZero; }
    void StoreAtZero()
    {
        CountObject*& slot = _map[0];
        if (slot != &_atZero)
            CountControl::prv_Release(slot, _atZero);
        slot = &_atZero;
    }
    // Hands the objects read to an empty control.
    void MoveTo(CountControl& empty)
    {
        empty._countObjects.swap(_map);
        const auto zero = empty._countObjects.find(0);
        if (zero == empty._countObjects.end() || zero->second != &_atZero)
            return;
        empty._atZero.SetCount(_atZero.GetCount());
        empty._atZero.GetEvents().swap(_atZero.GetEvents());
        zero->second = &empty._atZero;
    }

private:
    CountControl::CountMap _map;
    CountObject _atZero;
};

// Reads one (count, object) element as the library writes the map's pair,
// the object at count 0 in place when the archive can.
class CountEntryReader
{
public:
    explicit CountEntryReader(LoadingCountMap& loaded) : _loaded(loaded) {}

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        short count = 0;
        ar >> boost::serialization::make_nvp("first", count);
        if (count == 0 && ar.LoadPointerInPlace(_loaded.AtZero()))
        {
            _loaded.StoreAtZero();
            return;
        }
        // The archive frees an object whose data fails and leaves the
        // pointer null.
        CountObject* read = nullptr;
        ar >> boost::serialization::make_nvp("second", read);
        std::unique_ptr<CountObject> object(read);
        if (!object)
            throw srd::archive::Error("archive: missing CountObject in CountControl");
        _loaded.Store(count, std::move(object));
    }

private:
    LoadingCountMap& _loaded;
};

// Reads what the library writes for the control's map, in its place.
class CountMapReader
{
public:
    explicit CountMapReader(LoadingCountMap& loaded) : _loaded(loaded) {}

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        boost::serialization::collection_size_type count;
        ar >> BOOST_SERIALIZATION_NVP(count);
        const std::size_t size = srd::archive::CheckCount(static_cast<long long>(std::size_t(count)), "CountControl counts");
        if (boost::serialization::library_version_type(3) < ar.get_library_version())
        {
            boost::serialization::item_version_type item_version(0);
            ar >> BOOST_SERIALIZATION_NVP(item_version);
        }
        for (std::size_t i = 0; i < size; ++i)
        {
            // In the place of the map's (count, object) pair, read alike.
            CountEntryReader item(_loaded);
            ar >> boost::serialization::make_nvp("item", item);
        }
    }

private:
    LoadingCountMap& _loaded;
};

template <class Archive>
void CountControl::load(Archive& ar, unsigned int version)
{
    CheckStoredVersion<CountControl>(version, "CountControl");
    LoadingCountMap loaded;
    if (version >= 1)
    {
        CountMapReader reader(loaded);
        ar >> boost::serialization::make_nvp("countObjects", reader);
    }
    else
    {
        std::vector<std::unique_ptr<CountObject>> objects;
        PointerVectorReader<CountObject> reader(objects, "CountControl objects");
        ar >> boost::serialization::make_nvp("countObjects", reader);
        for (auto& object : objects)
        {
            const short count = object->GetCount();
            loaded.Store(count, std::move(object));
        }
    }
    // Nothing is replaced until the whole control has been read.
    Clear();
    loaded.MoveTo(*this);
}
