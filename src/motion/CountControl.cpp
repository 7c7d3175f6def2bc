/*
 * Keeps a performer's events grouped by count and answers lookups, edits, copies and JSON transfer
 * on that map. Changes go through a few helpers that decide whether an object lives in the
 * control's own _atZero or in a block of its own, so freeing and copying must use them rather than
 * plain delete or pointer copies. Some lookups want an object at exactly the given count, others
 * fall back to the latest one before it. JSON import creates events by kind and adds them through
 * AddEvent, like other callers.
 */
#include "motion/CountControl.h"

#include "core/ImportNotes.h"
#include "core/JsonNumber.h"

#include <wx/intl.h>
#include <wx/log.h>

namespace
{
// Folds a whole number into the signed 16-bit range: 65537 gives 1, 40000 gives 40000 - 65536 =
// -25536, and -1 masks to 65535 and comes back as -1.
short Low16Bits(long long whole)
{
    const long long low = whole & 0xFFFF;
    return static_cast<short>(low > 0x7FFF ? low - 0x10000 : low);
}
} // namespace

CountControl::CountControl()
{
    _countObjects.emplace(0, &_atZero);
}

CountControl::CountControl(Empty) {}

// Each object is copied, because the source's pointers belong to it and its entry for count 0 may
// point into the source itself. Entries arrive in ascending order, so the end is the right hint
// for each insertion.
CountControl::CountControl(const CountControl& other)
{
    for (const auto& entry : other._countObjects)
        _countObjects.emplace_hint(_countObjects.end(), entry.first, prv_CopyAt(entry.first, *entry.second));
}

CountControl& CountControl::operator=(const CountControl& rhs)
{
    // Without this test a self-assignment would clear the very objects it is about to copy.
    if (this != &rhs)
    {
        Clear();
        for (const auto& entry : rhs._countObjects)
            _countObjects.emplace_hint(_countObjects.end(), entry.first, prv_CopyAt(entry.first, *entry.second));
    }
    return *this;
}

CountControl::~CountControl()
{
    Clear();
}

void CountControl::Clear()
{
    // The pointers dangle after this loop until the map is cleared, so the two steps belong
    // together.
    for (auto& entry : _countObjects)
        prv_Free(entry.second);
    _countObjects.clear();
}

void CountControl::prv_Free(CountObject* object)
{
    prv_Release(object, _atZero);
}

void CountControl::prv_Release(CountObject* object, CountObject& kept)
{
    // The address decides, not the count, since CopyEventsFrom can put a separate block at count
    // 0. The kept object is a member and must never be deleted; it is emptied so that it can be
    // used again.
    if (object == &kept)
    {
        kept.Clear();
        kept.SetCount(0);
    }
    else
        delete object;
}

CountObject* CountControl::prv_CopyAt(short count, const CountObject& source)
{
    if (count != 0)
        return new CountObject(source);
    // This overwrites the object kept in place, so an entry at count 0 must have been freed before
    // the call.
    _atZero = source;
    return &_atZero;
}

// Stores the object at the count; an object already there is deleted.
void CountControl::prv_Store(short count, CountObject* object)
{
    auto it = _countObjects.find(count);
    if (it != _countObjects.end())
    {
        // Storing the pointer that is already there must not free it.
        if (it->second != object)
            prv_Free(it->second);
        it->second = object;
    }
    else
        _countObjects.emplace(count, object);
}

CountObject* CountControl::GetCountObject(short count)
{
    auto it = _countObjects.find(count);
    if (it != _countObjects.end())
        return it->second;
    // The object kept in place is empty whenever the map does not point to it, so it can serve as
    // the new one.
    CountObject* object = count == 0 ? &_atZero : new CountObject(count);
    _countObjects.emplace(count, object);
    return object;
}

void CountControl::EraseCount(short count)
{
    auto it = _countObjects.find(count);
    if (it == _countObjects.end())
        return;
    prv_Free(it->second);
    _countObjects.erase(it);
}

void CountControl::EraseIfEmpty(CountMap::iterator entry)
{
    // The end iterator is accepted and does nothing. The object at count 0 is erased like the
    // others, so a control may end up with no entry at all.
    if (entry == _countObjects.end() || entry->second->HasEvents())
        return;
    prv_Free(entry->second);
    _countObjects.erase(entry);
}

void CountControl::AddEvent(short count, CountEvent* event)
{
    GetCountObject(count)->SetEvent(event);
}

void CountControl::RemoveEvent(int type, short count)
{
    auto it = _countObjects.find(count);
    if (it == _countObjects.end())
        return;
    it->second->RemoveEvent(type);
    EraseIfEmpty(it);
}

void CountControl::RemoveAllEventsOfType(int type)
{
    // Erasing from the flat map invalidates its iterators, so emptied counts are collected first
    // and erased after the loop.
    std::vector<short> emptied;
    for (auto& entry : _countObjects)
    {
        if (!entry.second->HasEvent(type))
            continue;
        entry.second->RemoveEvent(type);
        if (!entry.second->HasEvents())
            emptied.push_back(entry.first);
    }
    for (short count : emptied)
        EraseCount(count);
}

CountObject* CountControl::GetLatestCountObject(short count) const
{
    // With objects at 0, 8 and 16, count 12 finds 16 as the first one above and steps back to 8;
    // count 8 also gives 8, and count -1 gives null.
    auto it = _countObjects.upper_bound(count);
    if (it == _countObjects.begin())
        return nullptr;
    return std::prev(it)->second;
}

CountEvent* CountControl::GetEventAt(short count, int type) const
{
    const CountObject* object = GetLatestCountObject(count);
    return object ? object->GetEvent(type) : nullptr;
}

float CountControl::GetLowerBodyAngleAt(short count) const
{
    const CountObject* object = GetLatestCountObject(count);
    return object ? object->GetLowerBodyAngle() : 0.0f;
}

float CountControl::GetUpperBodyAngleAt(short count) const
{
    const CountObject* object = GetLatestCountObject(count);
    return object ? object->GetUpperBodyAngle() : 0.0f;
}

int CountControl::GetEquipmentAt(short count) const
{
    const CountObject* object = GetLatestCountObject(count);
    return object ? object->GetEquipment() : 0;
}

bool CountControl::HasEventAtCount(int type, short count) const
{
    auto it = _countObjects.find(count);
    return it != _countObjects.end() && it->second->HasEvent(type);
}

bool CountControl::HasEventAfter(int type, short count) const
{
    if (_countObjects.empty() || count >= GetLastCount())
        return false;
    for (auto it = _countObjects.upper_bound(count); it != _countObjects.end(); ++it)
        if (it->second->HasEvent(type))
            return true;
    return false;
}

bool CountControl::GetPreviousEventCount(int type, int before, int& count) const
{
    if (_countObjects.empty())
        return false;
    if (before == -1)
        before = GetLastCount() + 1;
    // Walks down from the greatest count, so the first match is the nearest one. With the event at
    // 0 and 8, a limit of 8 gives 0 and a limit of -1 gives 8. On failure the output count is left
    // untouched.
    for (auto it = _countObjects.rbegin(); it != _countObjects.rend(); ++it)
    {
        if (it->first < before && it->second->HasEvent(type))
        {
            count = it->first;
            return true;
        }
    }
    return false;
}

int CountControl::GetLastCount() const
{
    // The cast below gives 0 to 65535, so -1 can only mean an empty map.
    if (_countObjects.empty())
        return -1;
    return static_cast<unsigned short>(_countObjects.rbegin()->first);
}

void CountControl::ApplyEventsAt(short count, EventState& state, bool honourDelays) const
{
    auto it = _countObjects.find(count);
    // With no object at exactly this count the state is left as it was; earlier objects are not
    // applied.
    if (it != _countObjects.end())
        it->second->GetCurrentStatus(state, honourDelays);
}

void CountControl::CopyRange(short from, short to, const CountControl& source)
{
    // The counter is an int because a short could never pass an upper end of 32767 and the loop
    // would not stop.
    for (int count = from; count <= to; ++count)
    {
        const short key = static_cast<short>(count);
        // Erased even when the source has nothing here, so a gap in the source becomes a gap in
        // this control.
        EraseCount(key);
        auto it = source._countObjects.find(key);
        if (it != source._countObjects.end())
            _countObjects.emplace(key, prv_CopyAt(key, *it->second));
    }
}

void CountControl::CopyEventsFrom(const CountControl& source, short offset)
{
    // Storing into the map while iterating over it would invalidate the iteration.
    if (&source == this)
        return;
    for (const auto& entry : source._countObjects)
    {
        const short count = static_cast<short>(entry.first + offset);
        // A separate block is made even when the shifted count is 0. The copy still carries the
        // source's count, so it is set before storing: count 4 with offset 16 is stored at 20.
        auto* copy = new CountObject(*entry.second);
        copy->SetCount(count);
        prv_Store(count, copy);
    }
}

void CountControl::EmitJsonRapid(rapidjson::Value& array, JsonAllocator& allocator) const
{
    for (const auto& entry : _countObjects)
    {
        // Skips empty objects, such as the one a new control holds at count 0.
        if (!entry.second->HasEvents())
            continue;
        rapidjson::Value element(rapidjson::kObjectType);
        element.AddMember("count", static_cast<int>(entry.first), allocator);
        rapidjson::Value events(rapidjson::kArrayType);
        entry.second->EmitJsonRapid(events, allocator);
        element.AddMember("events", events, allocator);
        array.PushBack(element, allocator);
    }
}

void CountControl::ImportJsonRapid(const rapidjson::Value& value)
{
    if (!value.IsArray())
        return;
    for (const auto& element : value.GetArray())
        prv_ImportElement(element);
}

void CountControl::prv_ImportElement(const rapidjson::Value& element)
{
    if (!element.IsObject())
        return;
    auto countMember = element.FindMember("count");
    long long whole = 0;
    // An element without a usable count has nowhere to go, so it is dropped with a note. One
    // without an events array is dropped silently further down.
    if (countMember == element.MemberEnd() || !srd::json::WholeNumber(countMember->value, whole))
    {
        ImportNotes::Add(_("count events without a whole count were left out"));
        return;
    }
    // Counts are kept in 16 bits: a whole count keeps its low 16 bits.
    const short count = Low16Bits(whole);
    auto events = element.FindMember("events");
    if (events == element.MemberEnd() || !events->value.IsArray())
        return;

    struct Named
    {
        const char* name;
        int type;
    };
    // One item may carry several kinds. They are looked up and added in this order, whatever the
    // order of the item's members.
    static const Named kImportOrder[] = {
        {"marchingTechnique", CountEventType::marchingTechnique},
        {"equipmentChange", CountEventType::equipmentChange},
        {"equipmentTexture", CountEventType::equipmentTexture},
        {"animationEvent", CountEventType::animationEvent},
        {"equipmentPose", CountEventType::equipmentPose},
        {"uniformChange", CountEventType::uniformChange},
        {"angleUpperBody", CountEventType::angleUpperBody},
        {"angleLowerBody", CountEventType::angleLowerBody},
    };
    for (const auto& item : events->value.GetArray())
    {
        if (!item.IsObject())
            continue;
        rapidjson::SizeType taken = 0;
        for (const Named& entry : kImportOrder)
        {
            auto member = item.FindMember(entry.name);
            if (member == item.MemberEnd() || !member->value.IsObject())
                continue;
            CountEvent* event = CreateCountEvent(entry.type);
            // The event gets the whole item, not the member just found. AddEvent then takes
            // ownership of it.
            event->ImportJsonRapid(item);
            AddEvent(count, event);
            ++taken;
        }
        // Counts the members that no kind took: an item with "uniformChange" and one unknown name
        // has taken 1 of 2, so a note is added. The recognized event is kept.
        if (taken < item.MemberCount())
            ImportNotes::Add(wxString::Format(_("events at count %d that no event kind reads were left out"), count));
    }
}

bool CountControl::TallyEventsAt(short count, PerformanceEventTally& tally) const
{
    const auto it = _countObjects.find(count);
    if (it == _countObjects.end())
        return false;
    return it->second->TallyEvents(tally);
}
