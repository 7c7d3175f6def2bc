#pragma once
// The record a choice or list item of an editor panel carries (a model part,
// a uniform profile), borrowed from its owner; and the look-up of an item's
// record, null for an item without one (such as "None") or an index out of
// range.

#include <wx/clntdata.h>
#include <wx/ctrlsub.h>

template <class T>
class ChoiceRecord : public wxClientData
{
public:
    explicit ChoiceRecord(T* item) : item(item) {}
    T* item;
};

template <class T>
T* ChoiceRecordOf(const wxItemContainer* control, int index)
{
    if (!control || index < 0 || index >= static_cast<int>(control->GetCount()))
        return nullptr;
    auto* data = static_cast<ChoiceRecord<T>*>(control->GetClientObject(static_cast<unsigned>(index)));
    return data ? data->item : nullptr;
}
