#include "forms/FormPod.h"

#include "core/Archives.h"
#include "forms/BoundingBox.h"
#include "forms/Form.h"
#include "forms/FormSpacing.h"

#include <wx/log.h>

#include <algorithm>

FormPod::FormPod() = default;

FormPtr FormPod::GetForm(int i) const
{
    return i >= 0 && i < Size() ? _forms[i] : FormPtr();
}

bool FormPod::AddForm(const FormPtr& form)
{
    if (!form)
        return false;
    const bool held = std::any_of(_forms.begin(), _forms.end(),
                                  [&](const FormPtr& f) { return f->GetName() == form->GetName(); });
    if (held)
        return false;
    _forms.push_back(form);
    return true;
}

bool FormPod::RemoveForm(const wxString& name)
{
    const auto it = std::find_if(_forms.begin(), _forms.end(), [&](const FormPtr& f) { return f->GetName() == name; });
    if (it == _forms.end())
        return false;
    _forms.erase(it);
    return true;
}

void FormPod::CopyFrom(const FormPod& other)
{
    const std::vector<FormPtr> source = other._forms;
    Clear();
    for (const FormPtr& form : source)
        if (form)
            AddForm(form->Duplicate());
}

FormPod& FormPod::CopyFormsWithoutPerformers(const FormPod& other)
{
    const std::vector<FormPtr> source = other._forms;
    Clear();
    for (const FormPtr& form : source)
    {
        if (!form)
            continue;
        FormPtr copy = form->Duplicate();
        copy->Deselect();
        copy->RemoveAllPerformers(false);
        AddForm(copy);
    }
    return *this;
}

void FormPod::AddToBoundingBox(BoundingBox& box) const
{
    for (const FormPtr& form : _forms)
        if (form)
            form->AddToBoundingBox(box);
}

void FormPod::FlipOnAxis(int axis)
{
    BoundingBox box(false);
    AddToBoundingBox(box);
    const VECTOR3 centre = box.GetCentre();
    for (const FormPtr& form : _forms)
        if (form)
            form->FlipOnAxis(axis, &centre);
}

void FormPod::MoveBy(const VECTOR3& offset)
{
    for (const FormPtr& form : _forms)
        if (form)
            form->MoveBy(offset);
}

void FormPod::Rotate(const WidgetRotate& widget, const VECTOR3& point, int handle, double angle)
{
    for (const FormPtr& form : _forms)
        if (form)
            form->Rotate(widget, point, handle, angle);
}

void FormPod::Expand(const WidgetExpand& widget, const VECTOR3& point, int handle)
{
    for (const FormPtr& form : _forms)
        if (form)
            form->ExpandWithWidget(widget, point, handle);
}

std::optional<WidgetRotate> FormPod::GetFirstWidgetRotate() const
{
    if (Size() != 1)
    {
        wxLogWarning("FormPod::GetFirstWidgetRotate - FormGroup size is not 1. FormGroup Size=%i.", Size());
        return std::nullopt;
    }
    return _forms.front()->GetRotateWidget();
}

template <class Archive>
void FormPod::save(Archive& ar, const unsigned int) const
{
    int count = 0;
    for (const FormPtr& form : _forms)
        count += form ? 1 : 0;
    ar << count;
    for (const FormPtr& form : _forms)
        if (form)
            form->SaveThisForm(ar);
}

template <class Archive>
void FormPod::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<FormPod>(version, "FormPod");
    int count = 0;
    ar >> count;
    const std::size_t n = srd::archive::CheckCount(count, "FormPod forms", formspacing::kMaxCount);
    std::vector<FormPtr> forms;
    for (std::size_t i = 0; i < n; ++i)
    {
        FormPtr form = Form::LoadThisForm(ar);
        // Nothing can be read after a form of unknown kind.
        if (!form)
            throw srd::archive::Error("FormPod::load: form of unknown type");
        forms.push_back(form);
    }
    Clear();
    for (const FormPtr& form : forms)
        AddForm(form);
}

template void FormPod::save(srd::archive::OutputArchive&, const unsigned int) const;
template void FormPod::load(srd::archive::InputArchive&, const unsigned int);
