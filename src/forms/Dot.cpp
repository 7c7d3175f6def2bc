/*
 * Ties one position to at most one performer by name and keeps that performer's own record of its
 * form in step through PerformerLink. SetPerformer takes the previous performer off, stores the
 * new name and records the form, while PopPerformer does the release. Lookups go through
 * GetPerformerName, which may empty the dot, so even HasPerformer can change state. JSON and
 * archive data carry the name and the position but not the owner, which has to be set again after
 * loading.
 */
#include "forms/Dot.h"

#include "core/Archives.h"
#include "core/wxStringBoostSerialization.h"
#include "forms/Form.h"
#include "forms/PerformerLink.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"

#include <rapidjson/document.h>
#include <wx/log.h>
#include "core/SeamSlot.h"

Dot::Dot() : _position(std::make_unique<FieldPosition>()) {}

Dot::Dot(const FormWeakPtr& owner) : _parentForm(owner), _position(std::make_unique<FieldPosition>()) {}

// Delegates to the owner constructor so that _position already exists when the body writes to it.
Dot::Dot(const FormWeakPtr& owner, const VECTOR3& position) : Dot(owner)
{
    _position->SetPosition(position);
}

Dot::~Dot() = default;

Dot& Dot::operator=(const Dot& other)
{
    if (this != &other)
    {
        _performerName = other._performerName;
        _position->SetPosition(other.GetPosition());
    }
    return *this;
}

wxString Dot::GetPerformerName()
{
    if (!_performerName.empty() && !SeamSlot<PerformerLink>::Get().Exists(_performerName))
        _performerName.clear();
    return _performerName;
}

boost::shared_ptr<Performer> Dot::GetPerformer()
{
    const wxString name = GetPerformerName();
    return name.empty() ? boost::shared_ptr<Performer>() : PerformerListSingleton::GetInstance()->GetPerformerByName(name);
}

bool Dot::HasPerformer()
{
    return !GetPerformerName().empty();
}

void Dot::SetPerformer(const wxString& name)
{
    wxLogStatus("Dot::SetPerformer: performerName=%s", name);
    // Compares with the stored name, so emptying a dot that is already empty also ends here with
    // the warning.
    if (name == _performerName)
    {
        wxLogWarning("Dot::SetPerformer: performer is already on this dot");
        return;
    }
    wxString formName;
    const FormPtr owner = _parentForm.lock();
    if (!owner)
    {
        wxLogWarning("Dot::SetPerformer: parentForm doesn't exist");
    }
    else
    {
        formName = owner->NameText();
        PopPerformer(formName);
    }
    // Must follow PopPerformer, which needs the old name to release it and then clears the field.
    _performerName = name;
    // Catches the empty name as well as one the performer list does not know, which
    // GetPerformerName has just cleared.
    if (GetPerformerName().empty())
        return;
    wxLogStatus("Dot::SetPerformer: formName = %s", formName);
    PerformerLink& link = SeamSlot<PerformerLink>::Get();
    link.SetForm(_performerName, formName);
    int set = 1;
    int subset = 0;
    int number = 0;
    Form::ParseFormName(formName, set, subset, number);
    wxLogStatus("Dot::SetPerformer: formName from Performer=%s, set=%i, subset=%i",
                link.GetFormName(_performerName, set, subset), set, subset);
}

void Dot::PopPerformer(const wxString& formName)
{
    wxLogStatus("Dot::PopPerformer formName=%s, performerName=%s", formName, _performerName);
    const FormPtr owner = _parentForm.lock();
    if (owner && !owner->GetNotifyPerformerOnDelete())
    {
        wxLogStatus("Dot::PopPerformer should not pop");
    }
    else
    {
        // A dot whose form is gone still releases its performer.
        wxLogStatus("Dot::PopPerformer popping performer");
        if (!GetPerformerName().empty())
            SeamSlot<PerformerLink>::Get().RemoveFormWithName(_performerName, formName);
    }
    // The name goes in both branches; keeping the record only means that the performer's data
    // still names the form.
    _performerName.clear();
}

void Dot::AssignPerformerForm(const wxString& formName)
{
    if (!GetPerformerName().empty())
        SeamSlot<PerformerLink>::Get().SetForm(_performerName, formName);
}

void Dot::MovePerformerToDot()
{
    const FormPtr owner = _parentForm.lock();
    if (!owner || GetPerformerName().empty())
        return;
    // ParseFormName writes its outputs only on success, so a form whose name does not parse moves
    // its performer in set 1, subset 0.
    int set = 1;
    int subset = 0;
    int number = 0;
    Form::ParseFormName(owner->NameText(), set, subset, number);
    SeamSlot<PerformerLink>::Get().MoveToDot(_performerName, GetPosition(), set, subset);
}

void Dot::EmitJsonRapid(rapidjson::Value& value, rapidjson::MemoryPoolAllocator<>& allocator) const
{
    value.SetObject();
    const wxScopedCharBuffer name = _performerName.utf8_str();
    // The allocator makes rapidjson copy the text, which is needed because the UTF-8 buffer ends
    // with this method.
    value.AddMember("performerId", rapidjson::Value(name.data(), static_cast<rapidjson::SizeType>(name.length()), allocator),
                    allocator);
    rapidjson::Value position;
    _position->EmitJsonRapid(position, allocator);
    value.AddMember("position", position, allocator);
}

bool Dot::ImportJsonRapid(const rapidjson::Value& value)
{
    if (!value.IsObject())
        return false;
    const auto id = value.FindMember("performerId");
    // The name is taken before the position is checked, so it stays set even when the import
    // returns false.
    if (id != value.MemberEnd() && id->value.IsString())
        _performerName = wxString::FromUTF8(id->value.GetString(), id->value.GetStringLength());
    const auto position = value.FindMember("position");
    if (position == value.MemberEnd() || !position->value.IsArray())
    {
        wxLogWarning("Dot::ImportJsonRapid: dot without a position, placed at the origin");
        return false;
    }
    return _position->ImportJsonRapid(position->value);
}

template <class Archive>
void Dot::save(Archive& ar, const unsigned int) const
{
    ar & _performerName;
    const FieldPosition* position = _position.get();
    ar & position;
}

template <class Archive>
void Dot::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<Dot>(version, "Dot");
    ar & _performerName;
    FieldPosition* position = nullptr;
    ar & position;
    if (position)
    {
        // Loading through a raw pointer makes the archive allocate the object; the dot takes
        // ownership here and drops its earlier position.
        _position.reset(position);
    }
    else
    {
        wxLogWarning("Dot::load: dot without a position, placed at the origin");
        // GetPosition dereferences _position unchecked, so a stored null is replaced rather than
        // kept.
        _position = std::make_unique<FieldPosition>();
    }
}

template void Dot::save(srd::archive::OutputArchive&, const unsigned int) const;
template void Dot::load(srd::archive::InputArchive&, const unsigned int);
