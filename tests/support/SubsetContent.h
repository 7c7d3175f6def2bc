#pragma once
// Gives every subset of every set of the drill content of its own: a form,
// a text box, a print arrow, notes and measures, a rehearsal mark, both
// focus names and a group of the named performers, each marked with its set
// and subset, so that content moved to the wrong subset shows.

#include "core/Bezier.h"
#include "forms/Form.h"
#include "forms/FormLine.h"
#include "sets/DrillTextCtrlObj.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/PageFontSize.h"

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

#include <string>
#include <vector>

namespace testsupport
{
inline void FillSubset(Subset& subset, int set, int index, const std::vector<std::string>& performers)
{
    const wxString mark = wxString::Format("%d.%d", set, index);
    subset.SetNotes("notes " + mark);
    subset.SetMusicalMeasures("mm " + mark);
    subset.SetRehearsalMark(true);
    subset.SetRehearsalMarkOverride("R" + mark);
    subset.GetPerformerFocus().SetFocusPerformer(PerformerFocus::kPrimarySelector, "Focus " + mark);
    subset.GetPerformerFocus().SetFocusPerformer(PerformerFocus::kSecondarySelector, "Second " + mark);

    DrillTextCtrlObj box(true);
    box.SetText("box " + mark);
    box.SetRect(wxRect(10 * set, 20 * index, 120, 40));
    box.SetFontFieldSize(PageFontSize(box));
    subset.AddTextCtrl(box);

    boost::shared_ptr<Bezier> arrow(new Bezier(true));
    arrow->AddNode(VECTOR3(static_cast<float>(set), static_cast<float>(index), 0.0f), -1);
    subset.GetPrintArrows().push_back(arrow);

    FormPtr form = Form::NewLineForm();
    auto* line = dynamic_cast<FormLine*>(form.get());
    line->SetPoint(VECTOR2(static_cast<float>(set), static_cast<float>(index)), 0);
    line->SetPoint(VECTOR2(static_cast<float>(set) + 3.0f, static_cast<float>(index)), 1);
    line->SetNumDots(2 + index);
    form->CalculateVertices();
    form->SetName(wxString::Format("Form 0 Set %d Subset %d", set, index).utf8_string());
    subset.GetForms().push_back(form);

    subset.ReinstateGroups(performers, ("Group " + mark).utf8_string());
}

inline void FillEverySubset(const std::vector<std::string>& performers)
{
    DrillSetListSingleton& sets = GetDrillSetList();
    for (int set = 1; set <= sets.GetNumberOfSets(); ++set)
        for (int index = 0; index < sets.GetDrillSetAt(set)->GetNumberOfSubsets(); ++index)
            FillSubset(*sets.GetSubset(set, index), set, index, performers);
}
} // namespace testsupport
