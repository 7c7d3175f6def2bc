#pragma once
// A set of forms to which one operation is applied at once: the form
// selection, the copy buffer, the forms file and the undo records hold their
// forms in pods. The forms stay shared with the sets that own them.

#include "core/ArchiveSupport.h"
#include "core/Vector.h"
#include "forms/FormTypes.h"
#include "core/WidgetRotate.h"

#include <wx/string.h>

#include <boost/shared_ptr.hpp>

#include <optional>

class BoundingBox;
class ObjectGroup;
class WidgetExpand;

class FormPod
{
public:
    FormPod();

    int Size() const;
    // Empty past the end.
    FormPtr GetForm(int i) const;
    // False, adding nothing, for an empty handle or a name already held.
    bool AddForm(const FormPtr& form);
    bool RemoveForm(const std::string& name);
    void Clear();
    // The group that holds the forms.
    const boost::shared_ptr<ObjectGroup>& GetGroup() const { return _group; }

    // New forms, duplicates of the other pod's.
    void CopyFrom(const FormPod& other);
    // Duplicates in the normal look with every dot free; the performers are
    // not told.
    FormPod& CopyFormsWithoutPerformers(const FormPod& other);

    void AddToBoundingBox(BoundingBox& box) const;
    // Mirrors every form about the pod's common centre.
    void FlipOnAxis(int axis);
    void MoveBy(const VECTOR3& offset);
    void Rotate(const WidgetRotate& widget, const VECTOR3& point, int handle, double angle);
    void Expand(const WidgetExpand& widget, const VECTOR3& point, int handle);
    // The rotate widget of the only form; nothing, with a warning, otherwise.
    std::optional<WidgetRotate> GetFirstWidgetRotate() const;

private:
    boost::shared_ptr<ObjectGroup> _group;

    std::vector<FormPtr> prv_Forms() const;

    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, const unsigned int version) const;
    template <class Archive>
    void load(Archive& ar, const unsigned int version);
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(FormPod, 0)
