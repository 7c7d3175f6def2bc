// The drill set's work on the forms and text boxes of its subsets.
#include "sets/DrillSet.h"

#include "forms/Form.h"
#include "forms/FormLine.h"
#include "forms/FormArc.h"
#include "performers/Performer.h"
#include "performers/PerformerGroup.h"
#include "performers/PerformerList.h"
#include "sets/DrillTextCtrlObj.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "timeline/TimelineModel.h"
#include "core/SeamSlot.h"
#include "core/ToolState.h"
#include "core/ViewServices.h"

#include <GL/gl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>

#include <memory>

namespace
{
// The number that is the second word of a form name; 0 when it is not one.
long FormNumberOf(const FormPtr& form)
{
    // Relies on the names AddForm builds: "Form 7 Set 2 Subset 0" gives 7. The strtok mode skips
    // runs of blanks, so doubled spaces do not count as empty words.
    wxStringTokenizer words(form->NameText(), " \t\r\n", wxTOKEN_STRTOK);
    long number = 0;
    if (words.HasMoreTokens())
        words.GetNextToken();
    if (!words.HasMoreTokens() || !words.GetNextToken().ToLong(&number))
        return 0;
    return number;
}

// The performers standing on the form's dots, in dot order.
PerformerGroup MakePerformerGroup(const Form& form)
{
    PerformerGroup group("", false, false);
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    for (const auto& dot : form.GetDotList())
    {
        const wxString name = dot->GetStoredName();
        if (name.empty())
            continue;
        // Dots without a name, and names the performer list does not know, are skipped, so the
        // group can be smaller than the form's number of dots.
        if (boost::shared_ptr<Performer> performer = performers->GetPerformerByName(name))
            group.Add(performer);
    }
    return group;
}
} // namespace

std::vector<DrillTextCtrlObj>& DrillSet::GetTextCtrlList(int index)
{
    // Only reports the bad index and carries on, since GetSubset falls back to the first subset
    // and a reference must be returned.
    if (index != -1 && !IsValidSubset(index))
        wxLogError("DrillSet::GetTextCtrlList: subset=%i is not in range.", index);
    return GetSubset(index)->GetTextCtrls();
}

void DrillSet::AddForm(const FormPtr& form, bool select)
{
    if (!form)
        return;
    DrillSetListSingleton& setList = GetDrillSetList();
    int subset = 0;
    // Both numbers come from the set list, while the form goes into this set's current subset; the
    // name tells the form's real place only when this set is the list's current one.
    const int set = setList.GetCurrentSet(&subset);
    setList.DeSelectAllForms(wxString());
    std::vector<FormPtr>& forms = GetSubset(currentSubset)->GetForms();
    // Counts on from the last form's number rather than from the list's size. After the middle one
    // of forms 0, 1 and 2 is deleted, the size would give 2 again, whereas this gives 3. The first
    // form of a subset gets 0.
    const long number = forms.empty() || !forms.back() ? 0 : FormNumberOf(forms.back()) + 1;
    form->SetName(wxString::Format("Form %ld Set %i Subset %i", number, set, subset).utf8_string());
    forms.push_back(form);
    if (select)
        setList.SelectForm(form);
}

void DrillSet::RemoveForm(const wxString& name)
{
    std::vector<FormPtr>& forms = GetSubset(currentSubset)->GetForms();
    const std::string wanted = name.utf8_string();
    for (auto it = forms.begin(); it != forms.end(); ++it)
        if (*it && (*it)->GetName() == wanted)
        {
            // The erase invalidates the iterator, so the search ends here; a later form of the
            // same name stays.
            forms.erase(it);
            return;
        }
}

void DrillSet::DeleteSelectedForms()
{
    std::vector<FormPtr>& forms = GetSubset(currentSubset)->GetForms();
    // Runs backwards so that an erase shifts only forms already visited.
    for (int i = static_cast<int>(forms.size()) - 1; i >= 0; --i)
        if (forms[i] && forms[i]->IsSelected())
            forms.erase(forms.begin() + i);
}

// Touches the current subset only, which is why SetCurrentSubset calls it before switching. Empty
// entries are logged and passed over.
void DrillSet::DeSelectAllForms(const wxString& keep)
{
    const std::vector<FormPtr>& forms = GetSubset(currentSubset)->GetForms();
    const std::string kept = keep.utf8_string();
    for (std::size_t i = 0; i < forms.size(); ++i)
    {
        if (!forms[i])
        {
            wxLogWarning("DrillSet::DeSelectAllForms Form at %i doesn't exist", static_cast<int>(i));
            continue;
        }
        if (forms[i]->IsSelected() && forms[i]->GetName() != kept)
            forms[i]->Deselect();
    }
}

FormPtr DrillSet::GetFormByName(const wxString& name) const
{
    return GetSubset(currentSubset)->GetFormByName(name);
}

FormPtr DrillSet::GetHighlightedForm() const
{
    for (const FormPtr& form : GetSubset(currentSubset)->GetForms())
        if (form && form->IsHighlighted())
            return form;
    return FormPtr();
}

bool DrillSet::IsAnyFormHighlighted() const
{
    return static_cast<bool>(GetHighlightedForm());
}

bool DrillSet::IsAnyFormSelected() const
{
    for (const FormPtr& form : GetSubset(currentSubset)->GetForms())
        if (form && form->IsSelected())
            return true;
    return false;
}

void DrillSet::SelectFormsInRect(const WidgetExpand& box, FormPod& pod) const
{
    GetSubset(currentSubset)->SelectFormsInRect(box, pod);
}

// Does not stop at the first match: each form of that name in the current subset loses the
// performer.
void DrillSet::RemovePerformerFromFormByName(const wxString& formName, const wxString& performerName)
{
    wxLogStatus("DrillSet::RemovePerformerFromFormByName formName=%s, performerName=%s", formName, performerName);
    const std::string wanted = formName.utf8_string();
    for (const FormPtr& form : GetSubset(currentSubset)->GetForms())
        if (form && form->GetName() == wanted)
            form->RemovePerformerByName(performerName);
}

FormPtr DrillSet::ConvertForm(const wxString& name)
{
    const FormPtr arc = GetFormByName(name);
    if (!arc)
    {
        wxLogError("DrillSet::ConvertForm: Form %s does not exist", name);
        return FormPtr();
    }
    FormPtr line = Form::NewLineForm();
    // Checked before the subset is touched, so a failure here leaves the forms as they were.
    FormLine* lineForm = dynamic_cast<FormLine*>(line.get());
    if (!lineForm)
        return FormPtr();
    // Arcs give their start and end points; another kind keeps the line's own.
    if (FormArc* arcForm = dynamic_cast<FormArc*>(arc.get()))
    {
        // The arc's end points have indices 1 and 2, the line's 0 and 1.
        lineForm->SetPoint(arcForm->GetPoint(1), 0);
        lineForm->SetPoint(arcForm->GetPoint(2), 1);
    }
    lineForm->SetShowLine(true);
    line->CalculateVertices();
    // Gathered while the arc still holds its performers, before any form is added or removed.
    const PerformerGroup group = MakePerformerGroup(*arc);
    // Added while the arc is still in the list, so numbering takes the arc into account: if it is
    // last and named "Form 4 ...", the line becomes "Form 5 ..." and RemoveForm below finds the
    // arc by its name, not the line.
    AddForm(line, true);
    line->InsertGroup(&group);
    RemoveForm(name);
    return line;
}

void DrillSet::AdjustFormNames(int set)
{
    for (int i = GetNumberOfSubsets() - 1; i >= 0; --i)
        _subsetList[i]->AdjustFormNames(set, i);
}

void DrillSet::DrawForms(unsigned int renderMode)
{
    const std::vector<FormPtr>& forms = GetSubset(currentSubset)->GetForms();
    const bool formSelection = SeamSlot<ToolState>::Get().GetToolMode() == ToolState::kFormSelection;
    // glLoadName replaces the top of the name stack and is an error on an empty one, so a
    // placeholder is pushed first and popped at the end. Outside selection mode OpenGL ignores
    // these name calls.
    glPushName(0);
    if (formSelection)
        for (std::size_t i = 0; i < forms.size(); ++i)
            if (forms[i])
            {
                // The name is the index in the form list, with empty entries keeping their place,
                // so a hit leads straight back to the form. Widgets and body share it, and a hit
                // on either means the same form.
                glLoadName(static_cast<GLuint>(i));
                forms[i]->DrawWidgets(renderMode);
            }
    for (std::size_t i = 0; i < forms.size(); ++i)
        if (forms[i])
        {
            glLoadName(static_cast<GLuint>(i));
            forms[i]->Draw(renderMode, formSelection);
        }
    glPopName();
}

// The secondary focus first, so that the primary one is drawn over it.
void DrillSet::DrawFocusMarkers(unsigned int renderMode)
{
    // In a selection pass the triangles would otherwise add hits of their own.
    if (renderMode != GL_RENDER)
        return;
    const PerformerFocus& focus = GetSubset(currentSubset)->GetPerformerFocus();
    const TimelineModel* timeline = GetDrillSetList().GetTimelineModel();
    // Index 0 stands for the primary focus and 1 for the secondary. Without a timeline both count
    // as switched on, and the name "None" alone hides a marker.
    const auto shown = [&focus, timeline](int i) {
        const wxString& name = i == 1 ? focus.GetFocus2() : focus.GetFocus1();
        return (!timeline || timeline->IsFocusShown(i)) && name != "None";
    };
    // Drawn every frame: the groups are gathered only when a focus shows.
    if (!shown(0) && !shown(1))
        return;
    PerformerListSingleton* performers = PerformerListSingleton::GetInstance();
    const std::unique_ptr<Groups> instruments(performers->GetInstrumentGroups());
    // From here the method must run through to RemoveTransientGroups at its end; a return in
    // between would skip that call.
    performers->CopyGroupsFromCurrentSubset();
    for (int i = 1; i >= 0; --i)
    {
        if (!shown(i))
            continue;
        const std::string key = (i == 1 ? focus.GetFocus2() : focus.GetFocus1()).utf8_string();
        // Instruments are looked up first, so one hides a group of the subset with the same name.
        const Group* group = instruments->GetGroup(key);
        if (!group)
            group = performers->GetPerformerGroups().GetGroup(key);
        if (!group)
            continue;
        if (i == 0)
            glColor3f(0.9f, 0.0f, 0.8f);
        else
            glColor3f(0.9f, 0.8f, 0.0f);
        for (int m = 0; m < group->GetCount(); ++m)
        {
            const boost::shared_ptr<Performer> performer = group->GetPerformerAt(m);
            if (!performer)
                continue;
            const VECTOR3 position = performer->GetPosition();
            // Saved and restored for each performer, as the translations would otherwise add up
            // from one to the next.
            glPushMatrix();
            glTranslatef(position.x, position.y, position.z);
            // Follows the translation, so the triangle turns about the performer's own position.
            // The primary marker is turned by -45 degrees and the secondary by -90, which sets
            // them apart when one performer belongs to both groups.
            glRotatef(-45.0f * static_cast<float>(i + 1), 0.0f, 0.0f, 1.0f);
            SeamSlot<ViewServices>::Get().DrawTriangleHighlighter();
            glPopMatrix();
        }
    }
    // Waits until both markers are drawn, because `group` may point into the performer list's
    // groups during the loop.
    performers->RemoveTransientGroups();
}
