// The selected props of the props tool: which carriers they are, which is
// current, and the props they hold.
#include "tools/equipment/ToolProps.h"

#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"

namespace
{
// The performer of the group member while the ensemble still holds it.
boost::shared_ptr<Performer> Existing(const boost::shared_ptr<Performer>& member)
{
    if (!member)
        return {};
    const PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    const int index = list->GetIndexByName(wxString::FromUTF8(member->GetName().c_str()));
    // Found by name, then compared by pointer: another performer may carry the same name after a
    // deletion, and it must not pass for the member.
    if (index < 0 || PerformerListSingleton::GetPerformers()[index] != member)
        return {};
    return member;
}
} // namespace

boost::shared_ptr<Performer> ToolProps::GetSelectedCarrier(int index) const
{
    return Existing(selectedProps->GetPerformerAt(index));
}

void ToolProps::SetSelectedDrawnInEnsemble(bool drawn)
{
    for (int i = 0; i < selectedProps->GetCount(); ++i)
        if (const boost::shared_ptr<Performer> carrier = GetSelectedCarrier(i))
            carrier->SetDrawnInEnsemble(drawn);
}

void ToolProps::RefreshSelection()
{
    // currentIndex and the picked hits are numbers into this group, so it must not change under an
    // edit in multi mode.
    if (multiMode)
        return;
    // The old carriers are shown again before the group is cleared; one that is no longer selected
    // would otherwise stay hidden. When the selection goes from A and B to B alone, A ends shown
    // and B is hidden again.
    SetSelectedDrawnInEnsemble(true);
    selectedProps->Clear();
    if (PerformerGroup* selection = PerformerListSingleton::GetInstance()->GetSelectionGroup(true))
        for (int i = 0; i < selection->GetCount(); ++i)
        {
            const boost::shared_ptr<Performer> performer = selection->GetPerformerAt(i);
            if (!performer || !performer->HasProp() || !performer->GetProp())
                continue;
            // The tool draws it with its outline.
            performer->SetDrawnInEnsemble(false);
            selectedProps->Add(performer);
        }
    // The index is kept, not the carrier: index 1 stays 1 after a new selection of two or more.
    // Index 2 with two carriers left, or the -1 that OnButtonNext sets on an empty selection, goes
    // back to 0.
    if (selectedProps->IsEmpty() || currentIndex < 0 || currentIndex >= selectedProps->GetCount())
    {
        currentIndex = 0;
        currentPart = 0;
    }
}

boost::shared_ptr<Performer> ToolProps::GetCurrentPerformer() const
{
    if (selectedProps->IsEmpty() || currentIndex < 0 || currentIndex >= selectedProps->GetCount())
        return {};
    return GetSelectedCarrier(currentIndex);
}

wxString ToolProps::GetCurrentPerformerName() const
{
    const boost::shared_ptr<Performer> carrier = GetCurrentPerformer();
    return carrier ? wxString::FromUTF8(carrier->GetName().c_str()) : wxString();
}

bool ToolProps::IsCurrentPropPerformer(const wxString& name) const
{
    // Without the first test an empty name would match when there is no carrier, as
    // GetCurrentPerformerName gives an empty string then.
    return GetCurrentPerformer() && GetCurrentPerformerName() == name;
}

PropBase* ToolProps::GetCurrentPropBase(bool whole) const
{
    const boost::shared_ptr<Performer> carrier = GetCurrentPerformer();
    PropBase* prop = carrier ? carrier->GetProp() : nullptr;
    if (!prop || whole || !multiMode || !prop->IsMulti())
        return prop;
    return static_cast<PropMulti*>(prop)->GetProp(static_cast<int>(currentPart));
}

Prop* ToolProps::GetCurrentProp(bool whole) const
{
    PropBase* prop = GetCurrentPropBase(whole);
    return prop && !prop->IsMulti() ? static_cast<Prop*>(prop) : nullptr;
}

std::vector<PropBase*> ToolProps::GetSelectedPropBases() const
{
    // The pointers belong to the carriers and hold until a prop is detached or its carrier
    // deleted, so use them at once and do not store them.
    std::vector<PropBase*> props;
    if (multiMode)
    {
        if (PropBase* current = GetCurrentPropBase(false))
            props.push_back(current);
        return props;
    }
    for (int i = 0; i < selectedProps->GetCount(); ++i)
        if (const boost::shared_ptr<Performer> carrier = GetSelectedCarrier(i))
            if (PropBase* prop = carrier->GetProp())
                props.push_back(prop);
    return props;
}

std::vector<Prop*> ToolProps::GetSelectedProps() const
{
    std::vector<Prop*> singles;
    for (PropBase* prop : GetSelectedPropBases())
        if (!prop->IsMulti())
            singles.push_back(static_cast<Prop*>(prop));
    return singles;
}

Prop* ToolProps::FindFirstSingleProp() const
{
    if (multiMode)
        return GetCurrentProp(false);
    const int count = selectedProps->GetCount();
    if (count == 0)
        return nullptr;
    // A start outside the range falls back to 0. With four carriers and index 2 the search goes 2,
    // 3, 0, 1.
    const int start = currentIndex >= 0 && currentIndex < count ? currentIndex : 0;
    for (int k = 0; k < count; ++k)
        if (const boost::shared_ptr<Performer> carrier = GetSelectedCarrier((start + k) % count))
            if (PropBase* prop = carrier->GetProp(); prop && !prop->IsMulti())
                return static_cast<Prop*>(prop);
    return nullptr;
}

bool ToolProps::AllSelectedAreModels() const
{
    if (multiMode)
        return false;
    // Combined props are not in this list, so they do not count against the answer; with no single
    // prop selected it is true.
    for (const Prop* prop : GetSelectedProps())
        if (prop->GetType() != kPropModel)
            return false;
    return true;
}

bool ToolProps::AllSelectedAreCombined() const
{
    if (multiMode)
        return false;
    // A carrier that is gone or has no prop makes the answer false, while an empty selection gives
    // true.
    for (int i = 0; i < selectedProps->GetCount(); ++i)
    {
        const boost::shared_ptr<Performer> carrier = GetSelectedCarrier(i);
        if (!carrier || !carrier->GetProp() || !carrier->GetProp()->IsMulti())
            return false;
    }
    return true;
}

void ToolProps::SetCurrentPart(unsigned int part)
{
    // Neither checks the range nor moves the widget; SetHits calls CentreWidgetOnPart afterwards.
    currentPart = part;
}

void ToolProps::OnButtonNext()
{
    if (multiMode)
    {
        const PropBase* whole = GetCurrentPropBase(true);
        if (!whole || !whole->IsMulti())
            return;
        const unsigned int parts = static_cast<unsigned int>(static_cast<const PropMulti*>(whole)->GetCount());
        // With three parts this steps 0, 1, 2 and back to 0. Testing with >= also brings a number
        // beyond the end back to 0.
        currentPart = currentPart + 1 >= parts ? 0 : currentPart + 1;
        CentreWidgetOnPart();
    }
    else
    {
        const int count = selectedProps->GetCount();
        if (count == 0)
        {
            currentIndex = -1;
            return;
        }
        currentIndex = currentIndex + 1 >= count ? 0 : currentIndex + 1;
    }
    prv_UpdatePanel();
    RedrawViews();
}

void ToolProps::OnButtonPrevious()
{
    if (multiMode)
    {
        const PropBase* whole = GetCurrentPropBase(true);
        if (!whole || !whole->IsMulti())
            return;
        const unsigned int parts = static_cast<unsigned int>(static_cast<const PropMulti*>(whole)->GetCount());
        // OnButtonDelete comes here after removing a part, so parts counts those left. From 0 it
        // wraps to the last one; the inner test keeps parts - 1 from wrapping below zero when
        // there are none.
        currentPart = currentPart == 0 ? (parts > 0 ? parts - 1 : 0) : currentPart - 1;
        CentreWidgetOnPart();
    }
    else
    {
        const int count = selectedProps->GetCount();
        if (count == 0)
        {
            currentIndex = -1;
            return;
        }
        // An index of -1 matches neither case and is left for RefreshSelection to set to 0.
        if (currentIndex > 0)
            --currentIndex;
        else if (currentIndex == 0)
            currentIndex = count - 1;
    }
    prv_UpdatePanel();
    RedrawViews();
}
