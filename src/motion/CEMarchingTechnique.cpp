/*
 * Keeps a marching style code on top of the base count event and converts it to and from a JSON
 * text. Import accepts the three known texts and one misspelling; export writes the text that
 * GetStyleName gives for the code. Clone and the assignment from a base reference both end in the
 * typed assignment.
 */
#include "motion/CEMarchingTechnique.h"

#include "core/Archives.h"

#include <typeinfo>

STRIDERA_EXPORT_IMPLEMENT(CEMarchingTechnique)

CEMarchingTechnique::CEMarchingTechnique(int style)
    : CountEvent(CountEventType::marchingTechnique, 0.0f, true), _style(style)
{
}

CEMarchingTechnique& CEMarchingTechnique::operator=(const CEMarchingTechnique& rhs)
{
    _style = rhs._style;
    CountEvent::operator=(rhs);
    return *this;
}

CountEvent& CEMarchingTechnique::operator=(const CountEvent& rhs)
{
    // An event of another kind is ignored and the style stays as it was. The cast avoids calling
    // this same overload again.
    if (typeid(rhs) == typeid(CEMarchingTechnique))
        *this = static_cast<const CEMarchingTechnique&>(rhs);
    return *this;
}

wxString CEMarchingTechnique::GetStyleName() const
{
    switch (_style)
    {
    case MarchingStyle::straightLeg: return wxS("straightLeg");
    case MarchingStyle::crab: return wxS("crab");
    case MarchingStyle::bicycle: return wxS("bicycle");
    default: return wxString();
    }
}

void CEMarchingTechnique::ImportOwnJsonRapid(const rapidjson::Value& own)
{
    // Styles are compared as UTF-8, without making toolkit strings of them.
    enum Key { kStyle = kOwnKeys };
    const auto members = FindOwnMembers(own, {"style"});
    std::string style;
    // A missing or unknown text leaves the style the event already had, which is straightLeg for
    // one built with the default argument. The misspelling becomes 1720 and is written back as
    // "straightLeg".
    if (ReadUtf8(members[kStyle], style))
    {
        // "sraightLeg" is an old misspelling that files still carry.
        if (style == "straightLeg" || style == "sraightLeg")
            _style = MarchingStyle::straightLeg;
        else if (style == "crab")
            _style = MarchingStyle::crab;
        else if (style == "bicycle")
            _style = MarchingStyle::bicycle;
    }
    ImportBaseJson(members);
}

void CEMarchingTechnique::EmitJsonRapid(rapidjson::Value& object, JsonAllocator& allocator) const
{
    rapidjson::Value own(rapidjson::kObjectType);
    EmitBaseJson(own, allocator, false);
    AddString(own, "style", GetStyleName(), allocator);
    prv_AddOwnObject(object, own, allocator);
}

CountEvent* CEMarchingTechnique::Clone() const
{
    auto* copy = new CEMarchingTechnique();
    *copy = *this;
    return copy;
}
