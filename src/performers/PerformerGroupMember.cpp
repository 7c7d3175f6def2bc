/*
 * Binds a member record to its performer, either directly or later through the stored name and the
 * performer list.
 */
#include "performers/PerformerGroupMember.h"

#include "performers/Performer.h"
#include "performers/PerformerList.h"

bool PerformerGroupMember::SetPerformer(const boost::shared_ptr<Performer>& performer)
{
    _performer = performer;
    _name = performer ? performer->GetName() : std::string();
    return static_cast<bool>(performer);
}

bool PerformerGroupMember::Resolve()
{
    // A bound record is left alone, and one without a name cannot be looked up.
    if (!_performer && !_name.empty())
    {
        boost::shared_ptr<Performer> found =
            PerformerListSingleton::GetInstance()->GetPerformerByName(wxString::FromUTF8(_name.c_str()));
        if (found)
            _performer = found;
    }
    return IsValid();
}
