// The editing commands of the props tool: creating, duplicating, deleting
// and combining props, changing their properties, and prop files.
#include "tools/equipment/ToolProps.h"

#include "app/ContentFolders.h"
#include "app/UserPrompts.h"
#include "core/FileFailure.h"
#include "core/PictureDecoder.h"
#include "core/SeamSlot.h"
#include "equipment/Prop.h"
#include "equipment/PropMulti.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "tools/equipment/PropFile.h"
#include "tools/equipment/UANewProp.h"
#include "undo/UAChangeProp.h"
#include "undo/UADeletePerformers.h"
#include "undo/UAMultipleUndos.h"
#include "undo/UndoSingleton.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>

#include <cstring>

namespace
{
// The casts rest on IsMulti telling the real type; it decides whether a combined or a single prop
// is built. The caller owns the copy.
std::unique_ptr<PropBase> Copy(const PropBase& prop)
{
    if (prop.IsMulti())
        return std::make_unique<PropMulti>(static_cast<const PropMulti&>(prop));
    return std::make_unique<Prop>(static_cast<const Prop&>(prop));
}

std::string NameOf(const Performer& performer)
{
    return performer.GetName();
}

// Standard sizes of the pit models, in feet (half extents).
struct ModelSize
{
    const char* name;
    // x is width, y depth and z height, as SetDimension assigns them.
    float x, y, z;
};
const ModelSize kModelSizes[] = {
    {"BigChair", 2.75f, 2.5f, 1.425f},  {"ConcertBass", 1.5f, 0.75f, 2.75f}, {"DrumKit", 1.75f, 1.5f, 1.75f},
    {"Gong", 1.75f, 0.25f, 2.1f},       {"Marimba", 3.25f, 1.25f, 1.5f},     {"Synth", 2.5f, 0.75f, 1.4f},
    {"Timpani20", 0.75f, 0.75f, 1.1f},  {"Timpani23", 1.0f, 1.0f, 1.1f},     {"Timpani26", 1.1f, 1.1f, 1.1f},
    {"Timpani29", 1.25f, 1.25f, 1.1f},  {"Timpani33", 1.25f, 1.25f, 1.1f},   {"TubeBells", 1.4f, 0.25f, 2.75f},
    {"Vibraphone", 2.6f, 1.25f, 1.5f},  {"Xylophone", 3.1f, 1.25f, 1.5f},
};
} // namespace

void ToolProps::SetModelDimensions(Prop& prop, const wxString& modelName)
{
    for (const ModelSize& size : kModelSizes)
        if (modelName == size.name)
        {
            // A prop's size is in units of ten feet, and the table already holds halves. A
            // Marimba's 3.25 becomes 0.325, the value SetDimension gets for a width of 6.5 feet
            // (6.5 / 20).
            prop.SetSize(VECTOR3(size.x / 10.0f, size.y / 10.0f, size.z / 10.0f));
            return;
        }
}

// ---------------------------------------------------------------- undo

std::unique_ptr<UndoAction> ToolProps::MakePropUndo(bool forSelection) const
{
    if (!GetCurrentPerformer())
        return nullptr;
    // Multi mode takes the path below even for a selection: just one part is edited there, and the
    // record is made from the whole combined prop that holds it.
    if (forSelection && !multiMode)
    {
        // One step for the whole selection, so a single undo brings the changed props back
        // together. Carriers that are gone or hold no prop are left out.
        auto all = std::make_unique<UAMultipleUndos>();
        for (int i = 0; i < selectedProps->GetCount(); ++i)
            if (const boost::shared_ptr<Performer> carrier = GetSelectedCarrier(i))
                if (const PropBase* prop = carrier->GetProp())
                    all->AddUndo(std::make_unique<UAChangeProp>(NameOf(*carrier), *prop));
        return all;
    }
    const boost::shared_ptr<Performer> carrier = GetCurrentPerformer();
    const PropBase* whole = carrier->GetProp();
    if (!whole)
        return nullptr;
    return std::make_unique<UAChangeProp>(NameOf(*carrier), *whole);
}

void ToolProps::AddPropUndo(bool forSelection, bool merge, int kind)
{
    UndoSingleton* undo = GetUndoSingleton();
    if (merge)
    {
        // Example: widths of 4, 5 and 6 feet set in a row. The first call records the state before
        // 4 and keeps the record's serial number; the next two find that serial on the newest
        // record with the same kind and return, so one undo goes back to before 4. A height change
        // has another kind and starts a new record.
        const UndoAction* newest = undo->GetUndo(undo->GetUndoCount() - 1);
        // The earlier record already holds the state from before this run of
        // edits.
        if (lastUndoGroup != 0 && newest && newest->GetSerial() == lastUndoGroup && kind == lastUndoKind)
            return;
    }
    // Cleared before the record is made, so an edit without merge, or one with nothing to record,
    // ends the run. Serial 0 stands for no run.
    lastUndoGroup = 0;
    std::unique_ptr<UndoAction> record = MakePropUndo(forSelection);
    if (!record)
        return;
    if (merge)
    {
        // Read before the move below, which leaves record empty.
        lastUndoGroup = record->GetSerial();
        lastUndoKind = kind;
    }
    undo->AddUndo(std::move(record));
}

// ---------------------------------------------------------------- create, delete, combine

boost::shared_ptr<Performer> ToolProps::CreateProp(bool duplicate)
{
    std::unique_ptr<PropBase> prop;
    if (duplicate)
    {
        // In multi mode this is the current part, so a duplicate made there is a new prop holding
        // a copy of that part alone.
        const PropBase* current = GetCurrentPropBase(false);
        if (!current)
            return {};
        prop = Copy(*current);
    }
    else
        prop = std::make_unique<Prop>();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    const boost::shared_ptr<Performer> carrier = list->AddNewPerformer(0.0f, 0.0f, "James");
    // The carrier takes ownership and prop is null from here on, which is why the undo record
    // below reads the prop back from the carrier.
    carrier->SetProp(prop.release());
    const wxString name = wxString::FromUTF8(carrier->GetName().c_str());
    list->SelectPerformerByName(name, true);
    GetUndoSingleton()->AddUndo(std::make_unique<UANewProp>(*carrier->GetProp(), carrier->GetName()));
    list->SetAllPositionsToCurrentSubset();
    RedrawViews();
    prv_UpdatePanel();
    return carrier;
}

void ToolProps::OnButtonDelete()
{
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    PropBase* whole = GetCurrentPropBase(true);
    // Removing a part is allowed only while another one remains. For the last part the code goes
    // on to delete the carrier.
    if (multiMode && whole && whole->IsMulti() && static_cast<PropMulti*>(whole)->GetCount() > 1)
    {
        AddPropUndo(true, false, 0);
        static_cast<PropMulti*>(whole)->RemoveProp(static_cast<int>(currentPart));
        // Stepping back keeps currentPart in range after the removal. Of three parts, removing
        // part 2 leads to part 1; removing part 0 wraps to the last of the two left, also part 1.
        OnButtonPrevious();
        return;
    }
    const boost::shared_ptr<Performer> carrier = GetCurrentPerformer();
    if (!carrier)
        return;
    // The carrier goes with its whole drill: asked first, recorded for undo.
    if (SeamSlot<UserPrompts>::Get().Ask(_("Are you sure you want to delete this prop and the performer carrying it?"),
                                         _("Stridera"), wxYES_NO | wxNO_DEFAULT | wxICON_WARNING) != wxYES)
        return;
    GetUndoSingleton()->AddUndo(
        std::make_unique<UADeletePerformers>(std::vector<boost::shared_ptr<Performer>>{carrier}));
    list->DeletePerformerByName(wxString::FromUTF8(carrier->GetName().c_str()));
    // Multi mode freezes the selection, so it has to end before a refresh can drop the deleted
    // carrier.
    if (multiMode)
        SetMultiMode(false);
    list->SetAllPositionsToCurrentSubset();
    prv_UpdatePanel();
    RedrawViews();
}

void ToolProps::Combine()
{
    const boost::shared_ptr<Performer> base = GetCurrentPerformer();
    if (!base || !base->GetProp())
        return;
    // The other carriers go with their drill; the base keeps the combined
    // prop. One undo step brings both back.
    std::vector<boost::shared_ptr<Performer>> others;
    for (int i = 0; i < selectedProps->GetCount(); ++i)
        if (i != currentIndex)
            if (const boost::shared_ptr<Performer> other = GetSelectedCarrier(i); other && other->GetProp())
                others.push_back(other);
    auto step = std::make_unique<UAMultipleUndos>();
    // Kept whole: the base's prop becomes a combined one.
    step->AddUndo(std::make_unique<UAChangeProp>(NameOf(*base), Copy(*base->GetProp())));
    step->AddUndo(std::make_unique<UADeletePerformers>(others));
    GetUndoSingleton()->AddUndo(std::move(step));
    // The base gives up its prop so that it can be built on directly; the undo step was given a
    // copy of its own above.
    std::unique_ptr<PropBase> taken(base->DetachProp());
    std::unique_ptr<PropMulti> target;
    if (taken->IsMulti())
        target.reset(static_cast<PropMulti*>(taken.release()));
    else
    {
        target = std::make_unique<PropMulti>();
        target->AddProp(static_cast<Prop*>(taken.release()), 0.0f, VECTOR3());
    }
    const float a0 = Facing(*base);
    const VECTOR3 p0 = base->GetPosition();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    for (int i = 0; i < selectedProps->GetCount(); ++i)
    {
        if (i == currentIndex)
            continue;
        const boost::shared_ptr<Performer> other = GetSelectedCarrier(i);
        if (!other || !other->GetProp())
            continue;
        // A copy: the deleted carrier keeps its own for the undo.
        std::unique_ptr<PropBase> prop(Copy(*other->GetProp()));
        const float a = Facing(*other);
        const VECTOR3 p = other->GetPosition();
        // The turn relative to the base. With the base at 90 degrees and the other carrier at 120,
        // r is 30; a part at 15 degrees within the other prop is added at 45, and the base's 90
        // brings it back to 135 on the field.
        const float r = a - a0;
        if (!prop->IsMulti())
            target->AddProp(static_cast<Prop*>(prop.release()), r, LocalPoint(p, p0, a0));
        else
        {
            // Each part goes where it stood on the field.
            const PropMulti& source = static_cast<const PropMulti&>(*prop);
            for (int j = 0; j < source.GetCount(); ++j)
            {
                const Prop& part = *source.GetProp(j);
                // From the source carrier's frame to the field: rotate by its facing, then add its
                // position. LocalPoint then goes the other way for the base.
                const VECTOR2 q = Vector2Rotate(VECTOR2(part.GetPosition().x, part.GetPosition().y), a);
                const VECTOR3 field(q.x + p.x, q.y + p.y, 0.0f);
                // A new Prop for each part, since the source keeps its own parts and is destroyed
                // at the end of this pass.
                target->AddProp(new Prop(part), r + part.GetAngle(), LocalPoint(field, p0, a0));
            }
        }
        list->DeletePerformerByName(wxString::FromUTF8(other->GetName().c_str()));
    }
    base->SetProp(target.release());
    list->SetAllPositionsToCurrentSubset();
    RedrawViews();
    prv_UpdatePanel();
}

// ---------------------------------------------------------------- properties

void ToolProps::prv_ForEachSelectedSingle(const std::function<void(Prop&)>& change)
{
    // GetSelectedProps leaves out combined props, so outside multi mode their parts are not
    // touched; in multi mode it gives the current part.
    for (Prop* prop : GetSelectedProps())
        change(*prop);
}

void ToolProps::SetStanding(bool standable)
{
    AddPropUndo(true, false, 0);
    // Works on the prop bases, so combined props change too, unlike in the commands that go
    // through prv_ForEachSelectedSingle.
    for (PropBase* prop : GetSelectedPropBases())
        prop->SetStandable(standable);
    PerformerListSingleton::GetInstance()->SetAllPositionsToCurrentSubset();
    RedrawViews();
    prv_UpdatePanel();
}

void ToolProps::SetPropType(int type)
{
    // Refused before AddPropUndo, so a type out of range leaves no undo record behind.
    if (type < kPropRectangularPrism || type > kPropCutout)
        return;
    AddPropUndo(true, false, 0);
    prv_ForEachSelectedSingle([type](Prop& prop) {
        // Turning into a model also gives the standard size for the model name the prop already
        // has; a name not in the table leaves the size alone.
        prop.SetType(type, false);
        if (type == kPropModel)
            SetModelDimensions(prop, prop.GetModelName());
    });
    prv_UpdatePanel();
    RedrawViews();
}

void ToolProps::SetModel(const wxString& name)
{
    AddPropUndo(true, false, 0);
    prv_ForEachSelectedSingle([&name](Prop& prop) {
        prop.SetModelName(name);
        prop.SetType(kPropModel, true);
        SetModelDimensions(prop, name);
    });
    prv_UpdatePanel();
    RedrawViews();
}

void ToolProps::SetDimension(SizeKind kind, double feet)
{
    AddPropUndo(true, true, kind);
    const float half = static_cast<float>(feet / 20.0);
    prv_ForEachSelectedSingle([kind, half](Prop& prop) {
        VECTOR3 size = prop.GetSize();
        if (kind == kWidth)
            size.x = half;
        else if (kind == kHeight)
            size.z = half;
        else
            size.y = half;
        prop.SetSize(size);
    });
    PerformerListSingleton::GetInstance()->SetAllPositionsToCurrentSubset();
    RedrawViews();
}

void ToolProps::SetColour(const VECTOR3& colour)
{
    AddPropUndo(true, false, 0);
    prv_ForEachSelectedSingle([&colour](Prop& prop) { prop.SetColour(colour); });
    RedrawViews();
    prv_UpdatePanel();
}

void ToolProps::SetTextureEnabled(int slot, bool enabled)
{
    if (slot < 0 || slot >= Prop::kFaces)
        return;
    AddPropUndo(true, false, 0);
    prv_ForEachSelectedSingle([slot, enabled](Prop& prop) { prop.SetTextureEnabled(slot, enabled); });
    RedrawViews();
    prv_UpdatePanel();
}

void ToolProps::LoadTexture(int slot, const wxString& path)
{
    if (slot < 0 || slot >= Prop::kFaces || path.empty())
        return;
    // A picture that is refused leaves the props as they were, and says why.
    wxString refusal;
    // Checked before AddPropUndo, so a refused picture adds no undo step.
    if (!PictureDecoder::ExamineFile(path, &refusal))
    {
        SeamSlot<UserPrompts>::Get().Tell(refusal, _("Stridera Error"));
        return;
    }
    // Recorded like every other change of a prop, so the old picture comes
    // back with Undo.
    AddPropUndo(true, false, 0);
    // A picture that passed the check but still does not load is logged; the
    // face keeps its picture and its slot is switched on all the same.
    prv_ForEachSelectedSingle([slot, &path](Prop& prop) {
        if (!prop.LoadTexture(path, slot, true))
            wxLogError("ToolPrPanel::OnButtonLoadtexture: Could not load %s", path);
        prop.SetTextureEnabled(slot, true);
        if (prop.GetType() == kPropCutout && slot == 0)
            prop.SetTextureEnabled(1, true);
    });
    RedrawViews();
    prv_UpdatePanel();
}

// ---------------------------------------------------------------- files

bool ToolProps::ReplaceCurrentProp(std::unique_ptr<PropBase> prop)
{
    if (!prop)
        return false;
    // With no current carrier this first makes a box, which has its own undo record; replacing
    // that box then adds a second one.
    if (!GetCurrentPerformer())
        CreateProp(false);
    const boost::shared_ptr<Performer> carrier = GetCurrentPerformer();
    if (!carrier)
        return false;
    // Ends a run of merging edits even when the carrier held no prop and nothing is recorded
    // below.
    lastUndoGroup = 0;
    std::unique_ptr<PropBase> replaced(carrier->DetachProp());
    carrier->SetProp(prop.release());
    if (replaced)
        GetUndoSingleton()->AddUndo(std::make_unique<UAChangeProp>(NameOf(*carrier), std::move(replaced)));
    // Multi mode needs a combined prop, the same rule SetMultiMode checks on entering.
    if (multiMode && !carrier->GetProp()->IsMulti())
        SetMultiMode(false);
    // The old part number means nothing in the new prop. The widget is moved after the reset,
    // since it is placed by currentPart. Redrawing is left to the caller.
    currentPart = 0;
    CentreWidgetOnPart();
    PerformerListSingleton::GetInstance()->SetAllPositionsToCurrentSubset();
    return true;
}

void ToolProps::OnButtonLoadProp()
{
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    const wxString path =
        prompts.ChooseFileToOpen(_("Choose a prop to open"), srd::misc::GetSrdPropsDir(true), PropFile::Wildcard());
    if (path.empty())
        return;
    // read.ok and read.prop are separate: a file can be read without error and still hold no prop,
    // so both are tested before the current prop is touched.
    PropFile::Read read = PropFile::FromFile(path);
    if (!read.ok)
    {
        const wxString message = _("An Error occurred while trying to load this file") + "\n" + _("Error code ") +
                                 wxString::Format("%li", read.code) + ": " + wxString::FromUTF8(read.what.c_str());
        prompts.Ask(message, _("Stridera Error"), wxOK | wxICON_ERROR | wxCENTRE | wxSTAY_ON_TOP);
        return;
    }
    if (!read.prop)
    {
        wxLogMessage("ToolPrPanel::OnButtonLoadProp: %s holds no prop", path);
        return;
    }
    ReplaceCurrentProp(std::move(read.prop));
    RedrawViews();
    prv_UpdatePanel();
}

void ToolProps::OnButtonSaveProp()
{
    UserPrompts& prompts = SeamSlot<UserPrompts>::Get();
    // In multi mode this is the current part, so just that part is written.
    const PropBase* prop = GetCurrentPropBase(false);
    if (!prop)
    {
        prompts.Ask(_("Choose a prop to save first."), _("Stridera"), wxOK | wxICON_INFORMATION);
        return;
    }
    const wxString path =
        prompts.ChooseFileToSave(_("Save a Prop"), srd::misc::GetSrdPropsDir(true), PropFile::Wildcard());
    if (path.empty())
        return;
    // Created before the write, so that it covers the attempt whose failure SaveMessage reports.
    const FileFailure::Watch failure;
    if (!PropFile::Write(path, *prop))
        prompts.Ask(FileFailure::SaveMessage(_("The prop could not be saved to"), path, failure), _("Stridera Error"),
                    wxOK | wxICON_ERROR);
}
