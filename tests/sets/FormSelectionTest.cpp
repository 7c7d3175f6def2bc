/*
 * Checks how forms are added, named, selected, pasted, deleted, saved, restored and converted,
 * mostly through the one drill set list that the program shares. Each test creates its doubles
 * first, then a drill, and only then adds performers or forms. AddLines puts forms into whatever
 * subset is current, so the position has to be chosen before it is called. Results are read back
 * from the subset's forms, the selection and the undo list, and for performers from the form name
 * each of them records.
 */
#include <gtest/gtest.h>

#include "forms/Form.h"
#include "forms/FormArc.h"
#include "forms/FormLine.h"
#include "forms/FormPod.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/DrillSet.h"
#include "sets/DrillSetListSingleton.h"
#include "sets/Subset.h"
#include "support/LogCapture.h"
#include "support/RoundTrip.h"
#include "../forms/FormTestSupport.h"
#include "../performers/PerformerTestSupport.h"
#include "tools/framework/ToolSingleton.h"
#include "undo/UAPasteForms.h"
#include "undo/UndoSingleton.h"
#include "core/Archives.h"

#include "SetsTestSupport.h"
#include "support/HeldInput.h"
#include "support/ScopedSeam.h"
#include "sets/DrillTextCtrlObj.h"

#include <boost/make_shared.hpp>
#include <wx/ffile.h>
#include <wx/filename.h>

using setstest::MakeDrill;

namespace
{
using formtest::LineAt;

// Adds lines to the current subset; their names follow the subset's forms.
std::vector<FormPtr> AddLines(int n)
{
    std::vector<FormPtr> lines;
    for (int i = 0; i < n; ++i)
    {
        lines.push_back(LineAt(float(i), 3));
        // Index -1 picks the current set. Adding a form this way records no undo step, and the
        // exact undo counts in the tests depend on that.
        GetDrillSetList().GetDrillSetAt(-1)->AddForm(lines.back(), false);
    }
    return lines;
}

std::vector<std::string> FormNames(int set, int subset)
{
    std::vector<std::string> names;
    for (const FormPtr& form : GetDrillSetList().GetSubset(set, subset)->GetForms())
        names.push_back(form->GetName());
    return names;
}

// Names the performers "1" to "n" and places performer p at (p, 0, 0) in each set from 1 up to
// sets, so callers pass the drill's own number of sets.
void AddPerformers(int sets, int n)
{
    for (int p = 1; p <= n; ++p)
    {
        boost::shared_ptr<Performer> performer = boost::make_shared<Performer>();
        performer->SetName(std::to_string(p));
        for (int set = 1; set <= sets; ++set)
            performer->SetPositionFromVector(VECTOR3(float(p), 0.0f, 0.0f), set, 0);
        PerformerListSingleton::GetInstance()->AppendPerformer(performer);
    }
}

int UndoCount()
{
    return GetUndoSingleton()->GetUndoCount();
}
} // namespace

TEST(FormSelectionTest, AddingFormsNamesThemAfterTheLastForm)
{
    setstest::Doubles doubles;
    MakeDrill({{8}, {8}, {8}});
    GetDrillSetList().SetCurrentSetAndCount(2, 0);
    AddLines(2);
    EXPECT_EQ(FormNames(2, 0), (std::vector<std::string>{"Form 0 Set 2 Subset 0", "Form 1 Set 2 Subset 0"}));
    // The next number is the last form's number plus one, not the count of forms: with two forms
    // and the last renamed to 7, the new one is 8.
    GetDrillSetList().GetSubset(2, 0)->GetForms().back()->SetName("Form 7 Set 2 Subset 0");
    AddLines(1);
    EXPECT_EQ(FormNames(2, 0).back(), "Form 8 Set 2 Subset 0");

    Subset subset;
    FormPtr form = LineAt(0.0f, 2);
    form->SetName("Form 3 Set 2 Subset 1");
    subset.GetForms().push_back(form);
    // Only the set and subset are rewritten; the form keeps its number 3.
    subset.AdjustFormNames(5, 0);
    EXPECT_EQ(form->GetName(), "Form 3 Set 5 Subset 0");
}

TEST(FormSelectionTest, SelectingForms)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    const std::vector<FormPtr> lines = AddLines(2);
    // SelectForm tells whether the selection changed, so a form already selected and a null form
    // both give false.
    EXPECT_TRUE(setList.SelectForm(lines[0]));
    EXPECT_FALSE(setList.SelectForm(lines[0]));
    EXPECT_FALSE(setList.SelectForm(FormPtr()));
    EXPECT_TRUE(lines[0]->IsSelected());
    EXPECT_TRUE(setList.IsAnyFormSelected());
    // One form: the selection's rotate widget is the form's own.
    EXPECT_FLOAT_EQ(setList.GetSelectionRotateWidget().GetCenter().x, lines[0]->GetRotateWidget().GetCenter().x);

    setList.SelectForm(lines[1]);
    EXPECT_DOUBLE_EQ(setList.GetSelectionRotateWidget().GetAngle(), 0.0);
    // Two forms: the slant frame fits their box and moves with them.
    const WidgetSlant& slant = setList.GetSelectionSlantWidget();
    // Corner 0 holds the larger x and y, corner 3 the smaller ones: the lines cover x 0 to 3 and y
    // 0 to 1. Corner 1 starts at (0, 1), so the move by (1, 2) takes it to (1, 3).
    EXPECT_EQ(slant.GetCorner(0), VECTOR2(3.0f, 1.0f));
    EXPECT_EQ(slant.GetCorner(3), VECTOR2(0.0f, 0.0f));
    setList.MoveSelectedForms(VECTOR3(1.0f, 2.0f, 0.0f));
    EXPECT_EQ(slant.GetCorner(1), VECTOR2(1.0f, 3.0f));
    EXPECT_EQ(slant.GetCorner(2), VECTOR2(4.0f, 2.0f));

    // Moving to another position empties the selection.
    setList.SetCurrentSetAndCount(1, 3);
    // The form's own flag has to be cleared along with the list, or the form would go on reporting
    // itself as selected.
    EXPECT_EQ(setList.GetFormSelection().Size(), 0);
    EXPECT_FALSE(lines[1]->IsSelected());
}

TEST(FormSelectionTest, ClickingFormsInFormSelectionMode)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    const std::vector<FormPtr> lines = AddLines(2);
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kFormSelection);
    // The last entry is the form's index in the subset, so 0 hits lines[0] and 1 hits lines[1].
    const unsigned int first[] = {201, 0};
    const unsigned int second[] = {201, 1};

    setList.ProcessFormHit(2, first);
    setList.ProcessFormHit(2, second);
    EXPECT_FALSE(lines[0]->IsSelected());
    EXPECT_TRUE(lines[1]->IsSelected());
    EXPECT_EQ(setList.GetFormSelection().Size(), 1);
    EXPECT_EQ(UndoCount(), 2); // each click records the form before a drag

    {
        // Control makes a click add to the selection instead of replacing it; the inner block
        // limits the held key to this click.
        testsupport::ScopedSeam<InputState, testsupport::HeldInput> control(wxMOD_CONTROL);
        setList.ProcessFormHit(2, first);
    }
    EXPECT_TRUE(lines[0]->IsSelected());
    EXPECT_TRUE(lines[1]->IsSelected());
    EXPECT_EQ(setList.GetFormSelection().Size(), 2);

    // Outside form-selection mode a click selects no form.
    setList.ClearFormSelection();
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kPerformerSelection);
    setList.ProcessFormHit(2, first);
    EXPECT_EQ(setList.GetFormSelection().Size(), 0);
}

TEST(FormSelectionTest, PastingTwiceGivesTwoIndependentSets)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    const std::vector<FormPtr> lines = AddLines(2);
    setList.SelectForm(lines[0]);
    setList.SelectForm(lines[1]);
    setList.CopySelectedForms();
    ASSERT_TRUE(setList.HasCopiedForms());

    // Each paste makes new copies of the two buffered forms and numbers them on from the last
    // form: first 2 and 3, then 4 and 5.
    setList.PasteForms();
    setList.PasteForms();
    EXPECT_EQ(FormNames(1, 0), (std::vector<std::string>{"Form 0 Set 1 Subset 0", "Form 1 Set 1 Subset 0",
                                                         "Form 2 Set 1 Subset 0", "Form 3 Set 1 Subset 0",
                                                         "Form 4 Set 1 Subset 0", "Form 5 Set 1 Subset 0"}));
    const std::vector<FormPtr>& forms = setList.GetSubset(1, 0)->GetForms();
    for (std::size_t i = 0; i < forms.size(); ++i)
        for (std::size_t j = i + 1; j < forms.size(); ++j)
            EXPECT_NE(forms[i], forms[j]);
    EXPECT_EQ(UndoCount(), 2);
    EXPECT_TRUE(forms[5]->IsSelected());
    EXPECT_TRUE(setList.HasCopiedForms());

    // Undoing the second paste removes its two forms only.
    GetUndoSingleton()->Undo();
    EXPECT_EQ(FormNames(1, 0).size(), 4u);
    GetUndoSingleton()->Redo();
    EXPECT_EQ(FormNames(1, 0).size(), 6u);
}

TEST(FormSelectionTest, DeletingThenUndoing)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    const std::vector<FormPtr> lines = AddLines(4);
    for (int i = 0; i < 3; ++i)
        setList.SelectForm(lines[i]);
    setList.DeleteSelectedForms();
    EXPECT_EQ(FormNames(1, 0), (std::vector<std::string>{"Form 3 Set 1 Subset 0"}));
    ASSERT_EQ(UndoCount(), 1);
    // Deleting is recorded with the same action class as pasting, in a single step that holds all
    // three removed forms.
    const UAPasteForms* action = dynamic_cast<UAPasteForms*>(GetUndoSingleton()->GetUndo(0));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->GetForms().Size(), 3);

    GetUndoSingleton()->Undo();
    std::vector<std::string> names = FormNames(1, 0);
    // The order in which undo puts the forms back is not part of the check, so the names are
    // sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Form 0 Set 1 Subset 0", "Form 1 Set 1 Subset 0",
                                               "Form 2 Set 1 Subset 0", "Form 3 Set 1 Subset 0"}));
    GetUndoSingleton()->Redo();
    EXPECT_EQ(FormNames(1, 0).size(), 1u);

    setList.ClearFormSelection();
    testsupport::LogCapture log;
    // With nothing selected no step is recorded; the one counted is the deletion that was just
    // redone.
    setList.GenerateUndoForSelectedForms();
    EXPECT_EQ(UndoCount(), 1);
}

TEST(FormSelectionTest, FormsFileRoundTrip)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}, {8}, {4, 4}, {8}});
    AddPerformers(5, 3);
    const std::vector<FormPtr> lines = AddLines(3);
    ASSERT_TRUE(lines[0]->SetPerformerOnEmptyDot("1", 0));
    for (const FormPtr& line : lines)
        setList.SelectForm(line);
    // CreateTempFileName creates the file it names. The added suffix gives a path that does not
    // exist yet, so the checks below show whether a save really wrote it.
    const wxString path = wxFileName::CreateTempFileName("forms") + ".frm";

    // Saving with nothing selected asks nothing.
    doubles.prompts->pathToSave = path;
    // Changing the count empties the selection, so this save has nothing to write although a path
    // is ready.
    setList.SetCurrentSetAndCount(1, 1);
    setList.SaveSelectedForms();
    EXPECT_FALSE(wxFileName::FileExists(path));
    for (const FormPtr& line : lines)
        setList.SelectForm(line);
    setList.SaveSelectedForms();
    ASSERT_TRUE(wxFileName::FileExists(path));
    EXPECT_FALSE(wxFileName::FileExists(path + ".part"));
    {
        wxFFile file(path, "rb");
        wxString bytes;
        // ISO 8859-1 maps each byte to one character and back, so the bytes pass through the
        // wxString unchanged.
        ASSERT_TRUE(file.ReadAll(&bytes, wxConvISO8859_1));
        testsupport::WriteCorpusSeed("FormArchive", "forms-file.frm", std::string(bytes.mb_str(wxConvISO8859_1)));
    }

    // Opening it while set 4 subset 1 is current.
    setList.SetCurrentSetSubsetAndCount(4, 1, 0);
    // This form becomes form 0 of the target subset, so the three opened forms have to be renamed
    // from set 1 subset 0 and numbered 1 to 3.
    setList.GetDrillSetAt(4)->AddForm(LineAt(5.0f, 2), false);
    const int undos = UndoCount();
    doubles.prompts->pathToOpen = path;
    setList.OpenFormsFile();
    EXPECT_EQ(FormNames(4, 1), (std::vector<std::string>{"Form 0 Set 4 Subset 1", "Form 1 Set 4 Subset 1",
                                                         "Form 2 Set 4 Subset 1", "Form 3 Set 4 Subset 1"}));
    EXPECT_EQ(setList.GetFormSelection().Size(), 3);
    // Performer 1 stood on a dot when the file was saved, yet the opened forms must arrive without
    // performers.
    for (const FormPtr& form : setList.GetSubset(4, 1)->GetForms())
        for (const auto& dot : form->GetDotList())
            EXPECT_TRUE(dot->GetStoredName().empty());
    EXPECT_EQ(UndoCount(), undos + 1);
    GetUndoSingleton()->Undo();
    EXPECT_EQ(FormNames(4, 1).size(), 1u);
    EXPECT_TRUE(doubles.prompts->errors.empty());
    wxRemoveFile(path);
}

TEST(FormSelectionTest, AForeignOrDamagedFormsFileChangesNothing)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    const std::vector<FormPtr> lines = AddLines(2);
    setList.SelectForm(lines[0]);
    setList.CopySelectedForms();
    const wxString path = wxFileName::CreateTempFileName("forms");
    ASSERT_TRUE(setList.WriteFormsFile(path));
    std::string good;
    {
        wxFFile file(path, "rb");
        wxString text;
        file.ReadAll(&text);
        good = text.ToStdString();
    }
    // The bad contents are a file cut in half, foreign text, an empty file, and a whole file with
    // 501 changed to 777. The search text is five characters long, so the rest starts at its
    // position plus 5.
    const std::string inputs[] = {good.substr(0, good.size() / 2), "not a forms file", "",
                                  good.substr(0, good.find(" 501 ")) + " 777 " + good.substr(good.find(" 501 ") + 5)};
    doubles.prompts->pathToOpen = path;
    for (const std::string& input : inputs)
    {
        {
            // The inner block closes the file, which flushes it, before OpenFormsFile reads the
            // same path.
            wxFFile file(path, "wb");
            file.Write(input.data(), input.size());
        }
        testsupport::LogCapture log;
        setList.OpenFormsFile();
        EXPECT_EQ(FormNames(1, 0).size(), 2u) << input;
        EXPECT_EQ(setList.GetFormSelection().Size(), 1) << input;
        EXPECT_TRUE(lines[0]->IsSelected());
        EXPECT_EQ(setList.GetCopyBuffer().Size(), 1);
    }
    EXPECT_EQ(doubles.prompts->errors.size(), 4u);

    // Cancelling the dialog changes nothing either.
    doubles.prompts->pathToOpen.clear();
    setList.OpenFormsFile();
    EXPECT_EQ(FormNames(1, 0).size(), 2u);
    wxRemoveFile(path);

    // A folder that cannot be written to is reported.
    EXPECT_FALSE(setList.WriteFormsFile("/nonexistent-folder/forms.frm"));
}

// Reads the form name the performer itself keeps for set 1 subset 0, empty while it stands on no
// form there. The lookup result is used unchecked, so the performer must exist.
wxString RecordOf(const char* performer)
{
    return PerformerListSingleton::GetInstance()->GetPerformerByName(performer)->GetFormName(1, 0);
}

// An undo snapshot of a subset outside the drill never tells performers
// anything; copied back, the forms of the same names take over silently,
// the copies record their performers and performers of forms left without a
// copy lose their records at once.
TEST(FormSelectionTest, SubsetSnapshotsKeepPerformersOnTheirForms)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    AddPerformers(2, 3);
    std::vector<FormPtr> lines = AddLines(2);
    ASSERT_TRUE(lines[0]->SetPerformerOnEmptyDot("2", 1));
    ASSERT_TRUE(lines[1]->SetPerformerOnEmptyDot("3", 0));
    Subset* live = setList.GetSubset(1, 0);
    {
        // This copy is destroyed at the end of the block. It carries the same performer names as
        // the live forms, but with notification off, so the performers' records must survive it.
        Subset dropped;
        dropped.CopyFrom(*live);
        EXPECT_EQ(dropped.GetForms()[0]->GetDot(1)->GetStoredName(), "2");
        EXPECT_FALSE(dropped.GetForms()[0]->GetNotifyPerformerOnDelete());
    }
    EXPECT_EQ(RecordOf("2"), "Form 0 Set 1 Subset 0");
    EXPECT_EQ(RecordOf("3"), "Form 1 Set 1 Subset 0");

    Subset snapshot;
    snapshot.CopyFrom(*live);
    // After the snapshot: performer 3 leaves form 1, and a new form 2 takes
    // performer 1.
    lines[1]->RemovePerformerByName("3");
    EXPECT_EQ(RecordOf("3"), "");
    lines.push_back(AddLines(1)[0]);
    ASSERT_TRUE(lines[2]->SetPerformerOnEmptyDot("1", 0));
    EXPECT_EQ(RecordOf("1"), "Form 2 Set 1 Subset 0");

    // The subset goes from three forms to two. Form 2 has no copy in the snapshot, so performer 1
    // loses its record; performer 3, taken off form 1 after the snapshot, gets its record back.
    live->CopyFrom(snapshot);
    ASSERT_EQ(live->GetForms().size(), 2u);
    EXPECT_NE(live->GetForms()[0], lines[0]);
    EXPECT_EQ(live->GetForms()[0]->GetDot(1)->GetStoredName(), "2");
    EXPECT_TRUE(live->GetForms()[0]->GetNotifyPerformerOnDelete());
    EXPECT_EQ(RecordOf("1"), "");
    EXPECT_EQ(RecordOf("2"), "Form 0 Set 1 Subset 0");
    EXPECT_EQ(RecordOf("3"), "Form 1 Set 1 Subset 0");

    // The replaced forms going for good leave the records alone.
    EXPECT_FALSE(lines[0]->GetNotifyPerformerOnDelete());
    // Selection and vector are both emptied so that neither keeps an old form alive. With
    // notification off, the old forms cannot clear records that now belong to the copies of the
    // same names.
    setList.ClearFormSelection();
    lines.clear();
    EXPECT_EQ(RecordOf("2"), "Form 0 Set 1 Subset 0");
    EXPECT_EQ(RecordOf("3"), "Form 1 Set 1 Subset 0");
}

TEST(FormSelectionTest, SubsetsKeepFormsAndTextBoxesThroughArchiveAndJson)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8, 4}, {8}});
    AddPerformers(2, 2);
    const std::vector<FormPtr> lines = AddLines(2);
    ASSERT_TRUE(lines[1]->SetPerformerOnEmptyDot("2", 2));
    DrillTextCtrlObj box(true);
    box.SetText("first\nsecond");
    box.GetExpandWidget().SetMax(5.0f, 2.0f);
    box.GetExpandWidget().SetMin(1.0f, 1.0f);
    setList.GetSubset(1, 1)->AddTextCtrl(box);

    // Looks the subsets up anew on each call, because the list is cleared and refilled in between.
    // A failed ASSERT here leaves only the lambda, not the test.
    auto expectKept = [&](const char* how) {
        const Subset* subset = setList.GetSubset(1, 0);
        ASSERT_EQ(subset->GetForms().size(), 2u) << how;
        EXPECT_EQ(subset->GetForms()[1]->GetName(), "Form 1 Set 1 Subset 0") << how;
        EXPECT_EQ(subset->GetForms()[1]->GetDotCount(), 3) << how;
        EXPECT_EQ(subset->GetForms()[1]->GetDot(2)->GetStoredName(), "2") << how;
        const std::vector<DrillTextCtrlObj>& boxes = setList.GetSubset(1, 1)->GetTextCtrls();
        ASSERT_EQ(boxes.size(), 1u) << how;
        EXPECT_EQ(boxes[0].GetText(), "first\nsecond") << how;
        EXPECT_EQ(boxes[0].GetExpandWidget().GetMax(), VECTOR3(5.0f, 2.0f, 0.0f)) << how;
        EXPECT_TRUE(setList.GetSubset(2, 0)->GetForms().empty()) << how;
    };

    const std::string archive = testsupport::SaveArchive(setList);
    testsupport::WriteCorpusSeed("SetList", "archive-forms-text-boxes.txt", archive);
    // Emptied first, so that what the check finds can only come from the archive.
    setList.Clear();
    testsupport::LoadArchive(archive, setList);
    expectKept("archive");

    rapidjson::Document json;
    setList.EmitJsonRapid(json, json.GetAllocator(), 1, setList.GetNumberOfSets());
    testsupport::WriteCorpusSeed("SetList", "json-forms-text-boxes.json", testsupport::JsonText(json));
    setList.Clear();
    setList.ImportJsonRapid(json, 4);
    setList.ImportSubsetsJsonRapid(json);
    expectKept("JSON");

    // Cut anywhere in the forms or the text boxes, the archive is refused.
    const std::size_t forms = archive.find("Form 0 Set 1 Subset 0");
    ASSERT_NE(forms, std::string::npos);
    // Starts just before the first form's name and moves on by a tenth of the rest, with more than
    // 40 characters always missing. If 1000 characters remain, the cuts fall 0, 100 and so on up
    // to 900 after the start.
    for (std::size_t cut = forms; cut + 40 < archive.size(); cut += (archive.size() - forms) / 10)
        EXPECT_ANY_THROW(testsupport::LoadArchive(archive.substr(0, cut), setList)) << cut;
}

// The arc tool's convert button: a line between the arc's ends takes the
// arc's performers and the arc's place.
TEST(FormSelectionTest, ConvertingAnArcIntoALine)
{
    setstest::Doubles doubles;
    DrillSetListSingleton& setList = MakeDrill({{8}, {8}});
    AddPerformers(2, 2);
    auto arc = formtest::HalfCircleArc();
    arc->SetInterval(3.0f);
    DrillSet* set = setList.GetDrillSetAt(1);
    set->AddForm(arc, false);
    ASSERT_GE(arc->GetDotCount(), 2);
    ASSERT_TRUE(arc->SetPerformerOnEmptyDot("1", 0));
    ASSERT_TRUE(arc->SetPerformerOnEmptyDot("2", 1));

    EXPECT_FALSE(set->ConvertForm("Form 9 Set 1 Subset 0"));
    const FormPtr line = set->ConvertForm("Form 0 Set 1 Subset 0");
    ASSERT_TRUE(line);
    const std::vector<FormPtr>& forms = setList.GetSubset(1, 0)->GetForms();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(forms[0], line);
    // The line is numbered on from the arc, form 0, and so becomes form 1 although it ends up as
    // the only form.
    EXPECT_EQ(line->GetName(), "Form 1 Set 1 Subset 0");
    const auto* lineForm = dynamic_cast<FormLine*>(line.get());
    EXPECT_EQ(lineForm->GetPoint(0), VECTOR2(1.0f, 0.0f));
    EXPECT_EQ(lineForm->GetPoint(1), VECTOR2(-1.0f, 0.0f));
    EXPECT_EQ(line->CountPerformers(), 2);
    // Drops the test's own reference to the arc; the performers' records must go on naming the
    // line after that.
    arc.reset();
    EXPECT_EQ(RecordOf("1"), "Form 1 Set 1 Subset 0");
    EXPECT_EQ(RecordOf("2"), "Form 1 Set 1 Subset 0");
}
