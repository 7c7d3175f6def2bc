#pragma once
// Shared by the form tests: an ensemble of performers known by name (the
// performer link the forms talk to), groups of them, and small builders.

#include <gtest/gtest.h>

#include "forms/Form.h"
#include "forms/FormArc.h"
#include "forms/FormLine.h"
#include "forms/FormServices.h"
#include "forms/PerformerLink.h"
#include "performers/PerformerGroup.h"

#include <boost/make_shared.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "core/SeamSlot.h"

namespace formtest
{
struct FakePerformer
{
    bool selected = false;
    // Keyed by set and subset, so a performer holds at most one form name per subset and a later
    // SetForm there replaces the earlier name.
    std::map<std::pair<int, int>, wxString> forms;
    VECTOR3 position;
    int moves = 0;
    VECTOR2 labelDirection;
    float labelLength = 0.0f;
};

// Performers by name, and the members of groups by name.
class FakeEnsemble : public PerformerLink
{
public:
    std::map<wxString, FakePerformer> performers;
    // The key is the group's address. The counts and members reported to forms come from this map,
    // not from the PerformerGroup itself.
    std::map<const PerformerGroup*, std::vector<wxString>> groups;

    bool Exists(const wxString& name) const override { return performers.count(name) > 0; }
    bool IsSelected(const wxString& name) const override
    {
        const auto it = performers.find(name);
        return it != performers.end() && it->second.selected;
    }
    bool SetForm(const wxString& name, const wxString& formName) override
    {
        int set = 0, subset = 0, number = 0;
        // The Exists check comes first because indexing performers below would otherwise create an
        // entry for an unknown name.
        if (!Exists(name) || !Form::ParseFormName(formName, set, subset, number))
            return false;
        performers[name].forms[{set, subset}] = formName;
        return true;
    }
    void RemoveFormWithName(const wxString& name, const wxString& formName) override
    {
        int set = 0, subset = 0, number = 0;
        if (!Exists(name) || !Form::ParseFormName(formName, set, subset, number))
            return;
        // Clears the record only while it still holds this form, so removing an old form leaves a
        // newer one in the same subset alone. Indexing may add an empty record, which GetFormName
        // reports just like a missing one.
        wxString& record = performers[name].forms[{set, subset}];
        if (record == formName)
            record.clear();
    }
    bool HasForm(const wxString& name, const wxString& formName) const override
    {
        int set = 0, subset = 0, number = 0;
        if (!Exists(name) || !Form::ParseFormName(formName, set, subset, number))
            return false;
        const auto& forms = performers.at(name).forms;
        const auto it = forms.find({set, subset});
        return it != forms.end() && it->second == formName;
    }
    wxString GetFormName(const wxString& name, int set, int subset) const override
    {
        if (!Exists(name))
            return wxString();
        const auto& forms = performers.at(name).forms;
        const auto it = forms.find({set, subset});
        return it == forms.end() ? wxString() : it->second;
    }
    void MoveToDot(const wxString& name, const VECTOR3& position, int, int) override
    {
        performers[name].position = position;
        // Counts calls, not changes of place: two moves to the same dot give 2.
        ++performers[name].moves;
    }
    void SetLabel(const wxString& name, const VECTOR2& direction, float length, int, int) override
    {
        performers[name].labelDirection = direction;
        performers[name].labelLength = length;
    }
    int GroupCount(const PerformerGroup& group) const override
    {
        const auto it = groups.find(&group);
        return it == groups.end() ? 0 : static_cast<int>(it->second.size());
    }
    wxString GroupMember(const PerformerGroup& group, int i) const override
    {
        const auto it = groups.find(&group);
        if (it == groups.end() || i < 0 || i >= static_cast<int>(it->second.size()))
            return wxString();
        // A listed member that is no performer gives an empty name but still counts in GroupCount:
        // for the members "1" and "99" the count is 2 and member 1 is empty.
        return Exists(it->second[i]) ? it->second[i] : wxString();
    }

    // The record of the performer for a form's set and subset.
    wxString RecordOf(const wxString& name, const wxString& formName) const
    {
        // The form name serves only to find the set and subset; the result may be the name of
        // another form recorded there.
        int set = 0, subset = 0, number = 0;
        Form::ParseFormName(formName, set, subset, number);
        return GetFormName(name, set, subset);
    }
};

// Installs a fresh ensemble of performers "1" to "n" for each test.
class FormFixture : public ::testing::Test
{
protected:
    // Not owned: the slot holds the ensemble, so this may be used only between SetUp and TearDown.
    FakeEnsemble* ensemble = nullptr;

    void SetUp() override
    {
        auto owned = std::make_unique<FakeEnsemble>();
        // Taken before the move below, which gives up ownership.
        ensemble = owned.get();
        // The names run from "1" to "20", so "21" is an unknown performer unless a test adds it.
        for (int i = 1; i <= 20; ++i)
            ensemble->performers[wxString::Format("%d", i)];
        SeamSlot<PerformerLink>::Set(std::move(owned));
    }
    void TearDown() override
    {
        SeamSlot<PerformerLink>::Set(nullptr);
        // SetUp installs no FormServices; this clears what a test may have put there, so that it
        // doesn't reach the next test.
        SeamSlot<FormServices>::Set(nullptr);
    }

    // A group of the named performers; valid as long as the fixture.
    const PerformerGroup* Group(std::vector<wxString> names)
    {
        // Held by pointer so that a group's address, its key in the ensemble, stays the same when
        // the vector grows. The groups share one name and differ only by address.
        _groups.push_back(std::make_unique<PerformerGroup>("group"));
        const PerformerGroup* group = _groups.back().get();
        ensemble->groups[group] = std::move(names);
        return group;
    }

    // Puts the named performers on the form's dots in order ("" leaves a dot empty).
    static void Occupy(Form& form, const std::vector<wxString>& names)
    {
        // Stops at the shorter of the two lists, so surplus names are ignored and surplus dots
        // keep what they had.
        for (std::size_t i = 0; i < names.size() && i < form.GetDotList().size(); ++i)
            if (!names[i].empty())
                form.GetDotList()[i]->SetPerformer(names[i]);
    }

    // Lists the occupants in dot order, the same order in which Occupy takes them.
    static std::vector<wxString> Names(Form& form)
    {
        std::vector<wxString> names;
        for (auto& dot : form.GetDotList())
            names.push_back(dot->GetPerformerName());
        return names;
    }

private:
    std::vector<std::unique_ptr<PerformerGroup>> _groups;
};

// A line of `dots` dots from (0, y) to (3, y).
inline FormPtr LineAt(float y, int dots)
{
    FormPtr form = Form::NewLineForm();
    auto* line = dynamic_cast<FormLine*>(form.get());
    // Points 0 and 1 are the two ends. Both ends and the dot count are set before the vertices are
    // calculated from them.
    line->SetPoint(VECTOR2(0.0f, y), 0);
    line->SetPoint(VECTOR2(3.0f, y), 1);
    line->SetNumDots(dots);
    form->CalculateVertices();
    return form;
}

// A defined half circle from (1, 0) over (0, 1) to (-1, 0), dots not yet
// spaced.
inline boost::shared_ptr<FormArc> HalfCircleArc()
{
    auto arc = boost::make_shared<FormArc>();
    arc->SetPoint({1, 0}, FormArc::kStart);
    arc->SetPoint({-1, 0}, FormArc::kEnd);
    // The two ends alone would fit either half of the circle; this point selects the upper one.
    // The circle through all three has its centre at (0, 0) and a radius of 1.
    arc->SetPoint({0, 1}, FormArc::kThird);
    arc->CalculateCentre();
    arc->CalculateSweepAngle();
    arc->SetDefined(true);
    return arc;
}

// Checks each axis separately without stopping, so one call can report several wrong axes. A
// failure is located in this function, so a caller in a loop needs a SCOPED_TRACE to show which
// step failed.
inline void ExpectNear(const VECTOR3& expected, const VECTOR3& actual, float tolerance = 1e-4f)
{
    EXPECT_NEAR(expected.x, actual.x, tolerance);
    EXPECT_NEAR(expected.y, actual.y, tolerance);
    EXPECT_NEAR(expected.z, actual.z, tolerance);
}

// Returns copies, so a list taken before an operation can be compared with one taken after it.
inline std::vector<VECTOR3> Positions(const Form& form)
{
    std::vector<VECTOR3> positions;
    for (const auto& dot : form.GetDotList())
        positions.push_back(dot->GetPosition());
    return positions;
}
} // namespace formtest
