/*
 * Records one chosen property of a performer and exchanges it with the live value at each call.
 * Read and Write map the property to the matching getter and setter, and a shared Value type
 * carries text, tag or number, so HandleUndo needs no cases of its own. The performer is looked up
 * by name at each call, and nothing happens when it is not found.
 */
#include "undo/UAPerformerProperty.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"

UAPerformerProperty::UAPerformerProperty(const boost::shared_ptr<Performer>& performer, Property property)
    : UndoAction("UAPerformerProperty"),
      _property(property),
      _value(Read(*performer, property)),
      _performerName(performer->GetName())
{
}

void UAPerformerProperty::HandleUndo()
{
    boost::shared_ptr<Performer> performer =
        PerformerListSingleton::GetInstance()->GetPerformerByName(_performerName);
    if (!performer)
        return;
    // Read before Write, which would otherwise overwrite the value the next call has to put back.
    Value live = Read(*performer, _property);
    Write(*performer, _property, _value);
    _value = std::move(live);
}

UAPerformerProperty::Value UAPerformerProperty::Read(const Performer& performer, Property property)
{
    // Only the field belonging to the property is filled; the others keep their defaults, so two
    // values read for the same property differ only in that field.
    Value value;
    switch (property)
    {
    case Property::Name:
        value.text = performer.GetDisplayName();
        break;
    case Property::Tag:
        value.tag = performer.GetTag();
        break;
    case Property::Chair:
        value.text = performer.GetChair();
        break;
    case Property::RelativeAbility:
        value.number = performer.GetRelativeAbility();
        break;
    case Property::Instrument:
        value.text = performer.GetInstrument();
        break;
    case Property::BaseUniform:
        value.text = performer.GetBaseUniform();
        break;
    case Property::Marker:
        value.text = performer.GetMarker();
        break;
    }
    return value;
}

void UAPerformerProperty::Write(Performer& performer, Property property, const Value& value)
{
    // An unchanged value returns early, so the performer's setter does not run for nothing.
    if (Read(performer, property) == value)
        return;
    switch (property)
    {
    case Property::Name:
        performer.SetDisplayName(value.text);
        break;
    case Property::Tag:
        performer.SetTag(value.tag);
        break;
    case Property::Chair:
        performer.SetChair(value.text);
        break;
    case Property::RelativeAbility:
        performer.SetRelativeAbility(value.number);
        break;
    case Property::Instrument:
        performer.SetInstrument(value.text);
        break;
    case Property::BaseUniform:
        performer.SetBaseUniform(value.text);
        break;
    case Property::Marker:
        performer.SetMarker(value.text);
        break;
    }
}
