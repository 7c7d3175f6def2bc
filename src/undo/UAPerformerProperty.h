#pragma once
// One descriptive property of one performer, as the performer editor changes
// it: the person's name, the label text, the chair, the relative ability, the
// primary equipment, the base uniform or the marker image. The performer is
// held by its number.

#include <string>

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

#include "undo/UndoAction.h"

class Performer;

class UAPerformerProperty : public UndoAction
{
public:
    enum class Property
    {
        Name,
        Tag,
        Chair,
        RelativeAbility,
        Instrument,
        BaseUniform,
        Marker
    };

    // Keeps the property's present value.
    UAPerformerProperty(const boost::shared_ptr<Performer>& performer, Property property);
    void HandleUndo() override;

    // The property's value; a text property holds it as text, the tag as its
    // UTF-8 bytes and the ability as a number.
    struct Value
    {
        wxString text;
        std::string tag;
        short number = 0;
        bool operator==(const Value& other) const
        {
            return text == other.text && tag == other.tag && number == other.number;
        }
    };
    static Value Read(const Performer& performer, Property property);
    // Writes only a value that differs, so that a setter's side effects (a
    // default event reset, a marker bitmap rebuilt) follow changes only.
    static void Write(Performer& performer, Property property, const Value& value);

private:
    Property _property;
    Value _value;
    std::string _performerName;
};
