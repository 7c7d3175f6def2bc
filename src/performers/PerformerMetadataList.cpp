/*
 * Sorts the entries of an ensemble document into two maps by type and instrument; lookup, count
 * and log then walk the musicians' map before the guard's. Parsing adds to the groups already
 * there, so a second document's people join the first's.
 */
#include "performers/PerformerMetadataList.h"

#include "app/UserPrompts.h"

#include <wx/intl.h>
#include <wx/log.h>
#include "core/SeamSlot.h"

bool PerformerMetadataList::ParseRapid(const rapidjson::Value& document)
{
    const rapidjson::Value* performers = nullptr;
    if (document.IsObject())
    {
        const auto found = document.FindMember("performers");
        if (found != document.MemberEnd() && found->value.IsArray())
            performers = &found->value;
    }
    // One null test covers a document that is no object, a missing key and a value that is no
    // array.
    if (!performers)
    {
        wxLogError("PerformerMetadataList::ParseRapid: performers object must be an array");
        SeamSlot<UserPrompts>::Get().Tell(_("Unable to parse file; 'performers' field must be an array."), "Message");
        return false;
    }
    for (const rapidjson::Value& element : performers->GetArray())
    {
        PerformerMetadata entry(element);
        // Types are compared exactly; an entry with another type, or with none because the element
        // was no object, is dropped.
        if (entry.type == "guard")
            _guards[entry.instrument].push_back(std::move(entry));
        else if (entry.type == "musician")
            _musicians[entry.instrument].push_back(std::move(entry));
    }
    return true;
}

const PerformerMetadataList::Entries* PerformerMetadataList::GetMetadataForInstrument(const wxString& instrument) const
{
    for (const ByInstrument* map : {&_musicians, &_guards})
    {
        const auto found = map->find(instrument);
        // The pointer stays good while other instruments are added, since std::map doesn't move
        // its elements.
        if (found != map->end())
            return &found->second;
    }
    return nullptr;
}

size_t PerformerMetadataList::CountPeople() const
{
    size_t people = 0;
    for (const ByInstrument* map : {&_musicians, &_guards})
        for (const auto& [instrument, entries] : *map)
            people += entries.size();
    return people;
}

void PerformerMetadataList::Log() const
{
    int number = 0;
    for (const ByInstrument* map : {&_musicians, &_guards})
        for (const auto& [instrument, entries] : *map)
            for (const PerformerMetadata& entry : entries)
            {
                wxLogDebug("Performer Metadata: %d", number++);
                entry.Log();
            }
}
