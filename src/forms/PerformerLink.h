#pragma once
// The calls a form makes on the performers standing on its dots, by name.
// Dots keep names, never performers; every question about a performer goes
// through here to the performer list (the default). Tests install a double.

#include "core/Vector.h"

#include <wx/string.h>

#include <memory>

class PerformerGroup;

class PerformerLink
{
public:
    virtual ~PerformerLink() = default;

    // The performer list has a performer of that name.
    virtual bool Exists(const wxString& name) const;
    virtual bool IsSelected(const wxString& name) const;
    // Records the form in the performer's data for the set and subset the
    // form name carries; false when the name does not parse or the
    // performer has no data there.
    virtual bool SetForm(const wxString& name, const wxString& formName);
    // Clears the performer's record of that form when it names exactly it.
    virtual void RemoveFormWithName(const wxString& name, const wxString& formName);
    // The performer's record for the form name's set and subset is that name.
    virtual bool HasForm(const wxString& name, const wxString& formName) const;
    virtual wxString GetFormName(const wxString& name, int set, int subset) const;
    // The position becomes the performer's position at the start of the
    // subset and is shown.
    virtual void MoveToDot(const wxString& name, const VECTOR3& position, int set, int subset);
    virtual void SetLabel(const wxString& name, const VECTOR2& direction, float length, int set, int subset);

    // Members of a performer group in order; the empty name for a member
    // that is no longer a performer.
    virtual int GroupCount(const PerformerGroup& group) const;
    virtual wxString GroupMember(const PerformerGroup& group, int i) const;

    // The performer list's link, in use unless a test installed a double
    // (SeamSlot<PerformerLink>).
    static std::unique_ptr<PerformerLink> MakeDefault() { return std::make_unique<PerformerLink>(); }
};
