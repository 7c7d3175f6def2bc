#include "undo/UAMovePerformer.h"

#include <wx/log.h>

#include <algorithm>

#include "core/SeamSlot.h"
#include "core/ViewServices.h"
#include "forms/BullPen.h"
#include "forms/Form.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "undo/UAChangeForm.h"

namespace
{
bool SetExists(int set)
{
    return set >= 1 && set <= GetDrillSetList().GetNumberOfSets();
}

// The forms of the subset; null when the subset does not exist.
const std::vector<FormPtr>* FormsAt(int set, int subset)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    if (!sets.IsValidSubset(set, subset))
        return nullptr;
    return &sets.GetSubset(set, subset)->GetForms();
}

FormPtr FindForm(int set, int subset, const std::string& name)
{
    const std::vector<FormPtr>* forms = FormsAt(set, subset);
    if (!forms || name.empty())
        return FormPtr();
    for (const FormPtr& form : *forms)
        if (form && form->GetName() == name)
            return form;
    return FormPtr();
}

// The index of the performer's dot in the form of that name; -1 when none.
int DotIndexOf(const FormPtr& form, const std::string& performer)
{
    return form ? form->FindDotIndexByPerformer(wxString::FromUTF8(performer)) : -1;
}
} // namespace

UAMovePerformer::UAMovePerformer()
{
    _name = "UAMovePerformer";
}

UAMovePerformer::UAMovePerformer(int set, int subset, const PerformerGroup& group) : UAMovePerformer()
{
    SetAll(set, subset, group);
}

UAMovePerformer::~UAMovePerformer() = default;

void UAMovePerformer::SetAll(int set, int subset, const PerformerGroup& group)
{
    _set = set;
    _subset = subset;
    _dotData.clear();
    _bullPenRows = prv_BullPenRows();
    if (!SetExists(set))
    {
        wxLogError("UAMovePerformer::SetAll drillSet '%i' doesn't exist", set);
        return;
    }
    for (int i = 0; i < group.GetCount(); ++i)
    {
        boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
        if (!performer || (subset != 0 && !performer->HasSubset(set, subset)))
            continue;
        auto data = std::make_unique<DotData>();
        data->_position = performer->GetPositionAtSubset(set, subset);
        data->_formName = performer->GetFormName(set, subset).utf8_string();
        data->_dotIndex = DotIndexOf(FindForm(set, subset, data->_formName), performer->GetName());
        data->_labelDirection = performer->GetLabelDirection(set, subset);
        data->_labelLength = performer->GetLabelLength(set, subset);
        _dotData[performer->GetName()] = std::move(data);
    }
}

void UAMovePerformer::SetNewDotData(const PerformerGroup& group)
{
    for (int i = 0; i < group.GetCount(); ++i)
    {
        boost::shared_ptr<Performer> performer = group.GetPerformerAt(i);
        if (!performer)
            continue;
        auto it = _dotData.find(performer->GetName());
        if (it == _dotData.end())
            continue;
        DotData& data = *it->second;
        data._newFormName = performer->GetFormName(_set, _subset).utf8_string();
        const FormPtr form = FindForm(_set, _subset, data._newFormName);
        // Also told of a performer the form did not take: it stands in no form.
        if (!form && SetExists(_set))
            wxLogWarning("UAMovePerformer::SetNewDotData form doesn't exist");
        data._newDotIndex = DotIndexOf(form, performer->GetName());
    }
}

void UAMovePerformer::SetChangeForm(const FormPtr& form)
{
    _changeForm = form ? std::make_unique<UAChangeForm>(form) : nullptr;
}

void UAMovePerformer::HandleUndo()
{
    DrillSetListSingleton& sets = GetDrillSetList();
    sets.SetCurrentSetSubsetAndCount(_set, _subset, 0);
    // Restoring into a subset that is gone would give the performers a
    // subset their set does not have: the records wait as they are.
    if (!sets.IsValidSubset(_set, _subset))
    {
        wxLogError("UAMovePerformer::HandleUndo drill set does not exist: %i", _set);
        Refuse();
        return;
    }
    const int count = sets.GetCountInSet(_set, _subset, 0);
    const BullPenRows rows = prv_BullPenRows();
    prv_LeaveForms();
    if (_changeForm)
        _changeForm->HandleUndo();
    for (auto& [name, data] : _dotData)
        prv_Restore(name, *data, count);
    // Rows of the bull pen are laid out and renamed when someone leaves
    // them: the whole pen goes back as it was, so the rows keep their order
    // and places and the next press finds the row it found before.
    if (rows != _bullPenRows)
        prv_PutBullPenBack();
    _bullPenRows = rows;
    PerformerListSingleton::GetInstance()->UpdateSelectionWidgets(true, true);
}

UAMovePerformer::BullPenRows UAMovePerformer::prv_BullPenRows()
{
    BullPenRows rows;
    if (const BullPen* bullPen = SeamSlot<ViewServices>::Get().GetBullPen())
        for (const FormPtr& form : bullPen->GetForms())
        {
            if (!form)
                continue;
            rows.emplace_back();
            for (const auto& dot : form->GetDotList())
                if (dot->IsOccupied())
                    rows.back().push_back(dot->GetStoredName().utf8_string());
        }
    return rows;
}

void UAMovePerformer::prv_PutBullPenBack() const
{
    BullPen* bullPen = SeamSlot<ViewServices>::Get().GetBullPen();
    if (!bullPen)
        return;
    const std::vector<FormPtr> forms = bullPen->GetForms();
    for (const FormPtr& form : forms)
    {
        if (!form)
            continue;
        std::vector<wxString> standing;
        for (const auto& dot : form->GetDotList())
            if (dot->IsOccupied())
                standing.push_back(dot->GetStoredName());
        for (const wxString& name : standing)
            form->RemovePerformerByName(name);
    }
    bullPen->RemoveEmptyForms();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (const std::vector<std::string>& names : _bullPenRows)
    {
        PerformerGroup row("", false, true);
        for (const std::string& name : names)
            if (boost::shared_ptr<Performer> performer = list->GetPerformerByName(name))
                row.Add(performer);
        if (row.GetCount() > 0)
            bullPen->InsertGroup(&row);
    }
}

// The recorded performers leave the bull pen and the forms they stand in at
// the subset before any of them is put back. A row of the bull pen left with
// a performer's name would draw it back there the next time the rows are laid
// out.
void UAMovePerformer::prv_LeaveForms()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    PerformerGroup present("", false, true);
    bool leftBullPen = false;
    for (const auto& record : _dotData)
        if (boost::shared_ptr<Performer> performer = list->GetPerformerByName(record.first))
        {
            wxString bullPenForm;
            leftBullPen = performer->GetBullPenFormName(bullPenForm) || leftBullPen;
            present.Add(performer);
        }
    list->RemoveFromForms(&present, _set, _subset);
    if (leftBullPen)
        if (BullPen* bullPen = SeamSlot<ViewServices>::Get().GetBullPen())
        {
            bullPen->RemoveEmptyForms();
            bullPen->ArrangeForms();
            bullPen->RenameForms();
        }
    prv_TakeOffForms();
}

// Dots of the subset's forms that still bear a recorded name are emptied,
// so that each performer can take its recorded dot whatever the order of the
// records. Their records of the forms are set again one by one.
void UAMovePerformer::prv_TakeOffForms()
{
    const std::vector<FormPtr>* forms = FormsAt(_set, _subset);
    if (!forms)
        return;
    for (const FormPtr& form : *forms)
    {
        if (!form)
            continue;
        for (const auto& dot : form->GetDotList())
            if (dot->IsOccupied() && _dotData.count(dot->GetStoredName().utf8_string()) > 0)
                dot->SetPerformerName(wxString());
    }
}

// Puts the performer back on the recorded dot of the recorded form; without
// that form, or with the dot gone or taken, it stands in no form there.
void UAMovePerformer::prv_RestoreForm(Performer& performer, const DotData& data)
{
    const FormPtr form = FindForm(_set, _subset, data._formName);
    const wxString name = wxString::FromUTF8(performer.GetName());
    if (form && form->SetPerformerOnEmptyDot(name, data._dotIndex))
        return;
    performer.RemoveForm(_set, _subset);
}

void UAMovePerformer::prv_Restore(const std::string& name, DotData& data, int count)
{
    boost::shared_ptr<Performer> performer = PerformerListSingleton::GetInstance()->GetPerformerByName(name);
    if (!performer)
        return;
    performer->InsertSubset(_set, _subset, count);
    const VECTOR3 position = performer->GetPositionAtSubset(_set, _subset);
    performer->SetPositionFromVector(data._position, _set, _subset);
    prv_RestoreForm(*performer, data);
    const VECTOR2 direction = performer->GetLabelDirection(_set, _subset);
    const float length = performer->GetLabelLength(_set, _subset);
    performer->SetLabelDirectionAndLength(data._labelDirection, data._labelLength, _set, _subset);
    data._labelDirection = direction;
    data._labelLength = length;
    performer->SetPositionToCount(_set, count);
    data._position = position;
    std::swap(data._formName, data._newFormName);
    std::swap(data._dotIndex, data._newDotIndex);
}
