// The factories of Form: a form of the right kind from its archive record or
// its JSON object.
#include "forms/Form.h"

#include "core/Archives.h"
#include "forms/FormArc.h"
#include "forms/FormBezier.h"
#include "forms/FormBlock.h"
#include "forms/FormCircle.h"
#include "forms/FormClone.h"
#include "forms/FormLine.h"

#include <boost/make_shared.hpp>
#include <rapidjson/document.h>
#include <wx/log.h>

#include <cstring>

// An unknown type gives an empty pointer, which callers must test. A new kind has to be added
// here, in KindName, in the switch of LoadThisForm and in the name table of ImportThisFormRapid.
FormPtr Form::Create(int type)
{
    switch (type)
    {
    case kFormBezier:
        return boost::make_shared<FormBezier>(3.0f);
    case kFormLine:
        return boost::make_shared<FormLine>();
    case kFormCircle:
        return boost::make_shared<FormCircle>();
    case kFormBlock:
        return boost::make_shared<FormBlock>(3.0f);
    case kFormArc:
        return boost::make_shared<FormArc>();
    case kFormClone:
        return boost::make_shared<FormClone>();
    default:
        return FormPtr();
    }
}

FormPtr Form::NewLineForm()
{
    return Create(kFormLine);
}

namespace
{
const char* KindName(int type)
{
    switch (type)
    {
    case kFormBezier:
        return "Bezier";
    case kFormLine:
        return "Line";
    case kFormCircle:
        return "Circle";
    case kFormBlock:
        return "Block";
    case kFormArc:
        return "Arc";
    case kFormClone:
        return "Clone";
    default:
        return "";
    }
}

// The archive operator picks its load code from the static type, so the form is cast to its
// concrete class first. The cast is unchecked and holds only because Create made the object from
// the same type number.
template <class Kind>
void LoadKind(srd::archive::InputArchive& ar, Form& form)
{
    ar >> static_cast<Kind&>(form);
}
} // namespace

FormPtr Form::LoadThisForm(srd::archive::InputArchive& ar)
{
    wxLogStatus("Form::LoadThisForm");
    int type = 0;
    ar >> type;
    wxLogStatus("Form::LoadThisForm type: %i", type);
    FormPtr form = Create(type);
    // Only the type number has been read at this point, so the rest of the record is still in the
    // archive when the empty pointer is returned.
    if (!form)
    {
        wxLogError("Form::LoadThisForm: THIS SHOULD NOT HAPPEN");
        return FormPtr();
    }
    wxLogStatus("Form::LoadThisForm type: %s", KindName(type));
    switch (type)
    {
    case kFormBezier:
        LoadKind<FormBezier>(ar, *form);
        break;
    case kFormLine:
        LoadKind<FormLine>(ar, *form);
        break;
    case kFormCircle:
        LoadKind<FormCircle>(ar, *form);
        break;
    case kFormBlock:
        LoadKind<FormBlock>(ar, *form);
        break;
    case kFormArc:
        LoadKind<FormArc>(ar, *form);
        break;
    case kFormClone:
        LoadKind<FormClone>(ar, *form);
        break;
    default:
        break;
    }
    // The default position is only a placeholder for a clone, which uses its first node instead.
    // ReownDots follows so that a dot created here is present when it runs.
    form->CreateFirstDot(VECTOR3());
    form->ReownDots();
    return form;
}

FormPtr Form::ImportThisFormRapid(const rapidjson::Value& value)
{
    wxLogStatus("Form::ImportThisFormRapid");
    const rapidjson::Value::ConstMemberIterator type =
        value.IsObject() ? value.FindMember("type") : rapidjson::Value::ConstMemberIterator();
    // FindMember may be called only on an object, so another value gets a default iterator. That
    // iterator is never compared, because the first test here already ends the condition.
    if (!value.IsObject() || type == value.MemberEnd() || !type->value.IsString())
    {
        wxLogError("Form::ImportThisFormRapid: Form without type field");
        return FormPtr();
    }
    const char* name = type->value.GetString();
    wxLogStatus("Form::ImportThisFormRapid type: %s", wxString::FromUTF8(name));
    // These names are the values of "type" in the JSON, such as the "clone" that FormClone writes.
    // The match is exact, so "Clone" is reported as unknown.
    static const struct
    {
        const char* name;
        int type;
    } kinds[] = {{"line", kFormLine},   {"circle", kFormCircle}, {"bezier", kFormBezier},
                 {"arc", kFormArc},     {"block", kFormBlock},   {"clone", kFormClone}};
    FormPtr form;
    for (const auto& kind : kinds)
        if (std::strcmp(name, kind.name) == 0)
            form = Create(kind.type);
    if (!form)
    {
        wxLogError("Form::ImportThisFormRapid: Unknown form type '%s'", wxString::FromUTF8(name));
        return FormPtr();
    }
    form->ImportJsonRapid(value);
    form->CreateFirstDot(VECTOR3());
    form->ReownDots();
    return form;
}
