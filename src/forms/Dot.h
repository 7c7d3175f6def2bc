#pragma once
// One position of a form, holding at most one performer by name. A dot is
// owned by exactly one form's dot list and always owns its position.

#include "core/ArchiveSupport.h"
#include "core/FieldPosition.h"
#include "forms/FormTypes.h"

#include <rapidjson/fwd.h>
#include <wx/string.h>

#include <boost/shared_ptr.hpp>

#include <memory>

class Performer;

class Dot
{
public:
    Dot();
    explicit Dot(const FormWeakPtr& owner);
    Dot(const FormWeakPtr& owner, const VECTOR3& position);
    ~Dot();
    Dot(const Dot&) = delete;
    // Copies the performer name and the position; the owner stays.
    Dot& operator=(const Dot& other);

    // The name, cleared first when the performer list no longer knows it
    // (a dot heals itself when its performer was deleted).
    wxString GetPerformerName();
    // The performer of that name in the performer list; empty for an empty dot.
    boost::shared_ptr<Performer> GetPerformer();
    bool HasPerformer();
    // The name as stored, without asking the performer list.
    const wxString& GetStoredName() const { return _performerName; }
    bool IsOccupied() const { return !_performerName.empty(); }
    // Plain assignment; used where performers change dots within one form.
    void SetPerformerName(const wxString& name) { _performerName = name; }
    void SetForm(const FormWeakPtr& owner) { _parentForm = owner; }
    FormPtr GetForm() const { return _parentForm.lock(); }

    // Puts a performer on the dot, taking the previous one off and
    // recording the form in the new one's data. The empty name empties it.
    void SetPerformer(const wxString& name);
    // Takes the performer off, clearing its record of the form unless the
    // owner keeps its performers' records.
    void PopPerformer(const wxString& formName);
    void AssignPerformerForm(const wxString& formName);
    // The performer's position at the start of the form's subset becomes
    // the dot's position.
    void MovePerformerToDot();

    const VECTOR3& GetPosition() const { return _position->GetPosition(); }
    void SetPosition(const VECTOR3& point) { _position->SetPosition(point); }
    FieldPosition& GetFieldPosition() { return *_position; }

    // {"performerId": name, "position": [x, y, z]}
    void EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const;
    // False when "position" is missing or not an array (the dot then stays
    // at the origin).
    bool ImportJsonRapid(const rapidjson::Value& value);

private:
    wxString _performerName;
    FormWeakPtr _parentForm;
    std::unique_ptr<FieldPosition> _position;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(Dot, 0)
