/*
 * Holds shared forms in an ObjectGroup and applies an operation to each of them in turn. The loops
 * run over the list from prv_Forms, a snapshot that leaves out objects that are not forms. AddForm
 * stores the handle it is given, so the form stays shared, while the two copying methods add
 * duplicates. Saving writes a count and then the forms, and loading replaces the contents once the
 * whole list has been read.
 */
#include "forms/FormPod.h"

#include "core/Archives.h"
#include "core/BoundingBox.h"
#include "forms/Form.h"
#include "forms/FormSpacing.h"
#include "performers/ObjectGroup.h"

#include <wx/log.h>

#include <algorithm>

FormPod::FormPod() : _group(new ObjectGroup("FORMS", false, false, false)) {}

int FormPod::Size() const
{
    return _group->GetCount();
}

FormPtr FormPod::GetForm(int i) const
{
    // The bounds are checked before the group is asked; an object that is not a Form casts to an
    // empty handle.
    return i >= 0 && i < Size() ? boost::dynamic_pointer_cast<Form>(_group->GetObjectAt(i)) : FormPtr();
}

std::vector<FormPtr> FormPod::prv_Forms() const
{
    // The vector owns a share of each form, so the forms outlive a change to the group.
    std::vector<FormPtr> forms;
    for (int i = 0; i < Size(); ++i)
        if (FormPtr form = GetForm(i))
            forms.push_back(form);
    return forms;
}

bool FormPod::AddForm(const FormPtr& form)
{
    return form && _group->Add(form);
}

bool FormPod::RemoveForm(const std::string& name)
{
    return _group->RemoveByName(name);
}

void FormPod::Clear()
{
    _group->Clear();
}

void FormPod::CopyFrom(const FormPod& other)
{
    // Taken before Clear, so the source forms survive even when the other pod is this one.
    const std::vector<FormPtr> source = other.prv_Forms();
    Clear();
    for (const FormPtr& form : source)
        if (form)
            AddForm(form->Duplicate());
}

FormPod& FormPod::CopyFormsWithoutPerformers(const FormPod& other)
{
    const std::vector<FormPtr> source = other.prv_Forms();
    Clear();
    for (const FormPtr& form : source)
    {
        if (!form)
            continue;
        FormPtr copy = form->Duplicate();
        // Deselecting and freeing the dots happens on the duplicate, so the source form keeps its
        // look and performers.
        copy->Deselect();
        copy->RemoveAllPerformers(false);
        AddForm(copy);
    }
    return *this;
}

void FormPod::AddToBoundingBox(BoundingBox& box) const
{
    for (const FormPtr& form : prv_Forms())
        form->AddToBoundingBox(box);
}

void FormPod::FlipOnAxis(int axis)
{
    BoundingBox box(false);
    AddToBoundingBox(box);
    // Computed once, before a form moves, and passed to each so that the arrangement mirrors as a
    // whole. Lines spanning x 0 to 1 and 3 to 4 share centre 2 and trade places.
    const VECTOR3 centre = box.GetCentre();
    for (const FormPtr& form : prv_Forms())
        form->FlipOnAxis(axis, &centre);
}

void FormPod::MoveBy(const VECTOR3& offset)
{
    for (const FormPtr& form : prv_Forms())
        form->MoveBy(offset);
}

void FormPod::Rotate(const WidgetRotate& widget, const VECTOR3& point, int handle, double angle)
{
    for (const FormPtr& form : prv_Forms())
        form->Rotate(widget, point, handle, angle);
}

void FormPod::Expand(const WidgetExpand& widget, const VECTOR3& point, int handle)
{
    for (const FormPtr& form : prv_Forms())
        form->ExpandWithWidget(widget, point, handle);
}

std::optional<WidgetRotate> FormPod::GetFirstWidgetRotate() const
{
    if (Size() != 1)
    {
        wxLogWarning("FormPod::GetFirstWidgetRotate - FormGroup size is not 1. FormGroup Size=%i.", Size());
        return std::nullopt;
    }
    const FormPtr form = GetForm(0);
    // The single object may not be a Form; that gives nothing, without the warning above.
    if (!form)
        return std::nullopt;
    return form->GetRotateWidget();
}

template <class Archive>
void FormPod::save(Archive& ar, const unsigned int) const
{
    const std::vector<FormPtr> forms = prv_Forms();
    // Counts the filtered list, not Size(), so the number matches the records that follow.
    const int count = static_cast<int>(forms.size());
    ar << count;
    for (const FormPtr& form : forms)
        form->SaveThisForm(ar);
}

template <class Archive>
void FormPod::load(Archive& ar, const unsigned int version)
{
    srd::archive::CheckVersion<FormPod>(version, "FormPod");
    int count = 0;
    ar >> count;
    // The count is checked against kMaxCount before it drives the loop.
    const std::size_t n = srd::archive::CheckCount(count, "FormPod forms", formspacing::kMaxCount);
    // Forms gather here first, so an exception halfway leaves the pod's present contents in place.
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
