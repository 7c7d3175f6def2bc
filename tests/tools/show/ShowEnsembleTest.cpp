// The open production's ensemble and music in the show manager, without a
// window: an ensemble file makes the performers of an empty drill in the
// bull pen, one form per group, and is refused while performers exist; the
// music is loaded and cleared.
#include "ShowTestSupport.h"

#include "app/ContentFolders.h"
#include "forms/Form.h"
#include "performers/PerformerGroup.h"
#include "support/LogCapture.h"
#include "support/SoundFiles.h"
#include "support/VectorExpect.h"
#include "timeline/DrillMediaCtrl.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/show/EnsembleLoad.h"
#include "forms/BullPen.h"
#include "undo/UndoSingleton.h"
#include "view/Camera.h"
#include "view/Gui.h"

#include <wx/ffile.h>

#include <array>
#include <functional>
#include <memory>

using namespace showtest;

namespace
{
// Drives the show manager with scripted answers: a test puts the files to choose in script.files,
// calls an operation, and then reads the questions from script.asked. The helpers start an empty
// drill, write an ensemble file for it and read the resulting forms back as plain strings.
// OpenEmptyDrill has to come before a load that should succeed, because performers already in the
// drill make the manager refuse.
class ShowEnsembleTest : public ShowFixture
{
protected:
    // An empty drill of the show manager's own.
    void OpenEmptyDrill()
    {
        window->files.NewDrill();
        tool = std::make_unique<ToolShowManager>();
        // The fixture owns the tool and the window has just a pointer to it, so the pointer is set
        // again whenever the tool is replaced.
        window->tool = tool.get();
    }

    // An ensemble file of people given as (type, instrument, name).
    wxString WriteEnsemble(const std::vector<std::array<const char*, 3>>& people)
    {
        // The JSON is put together as text without escaping, so names and instruments must not
        // contain quotes or backslashes. The tags T0, T1 and so on come from the index and are
        // therefore distinct.
        wxString json = "{\"type\": \"StrideraEnsemble\", \"performers\": [";
        for (size_t i = 0; i < people.size(); ++i)
            json += wxString::Format("%s{\"type\": \"%s\", \"instrument\": \"%s\", \"name\": \"%s\", \"tag\": \"T%zu\"}",
                                     i ? ", " : "", people[i][0], people[i][1], people[i][2], i);
        const wxString path = Path("ensemble.json");
        // The temporary file object closes at the end of this statement, so the content is
        // complete on disk before the path is handed out. A second call overwrites the same file.
        wxFFile(path, "w").Write(json + "]}");
        return path;
    }

    // Reads one field from the members of a form, in their order in the group. A form that yields
    // no group gives an empty list.
    static std::vector<std::string> Column(const FormPtr& form, const std::function<std::string(const Performer&)>& field)
    {
        std::vector<std::string> values;
        const std::unique_ptr<PerformerGroup> members(form->MakePerformerGroup());
        for (int i = 0; members && i < members->GetCount(); ++i)
            values.push_back(field(*members->GetPerformerAt(i)));
        return values;
    }
};

std::string NameOf(const Performer& p)
{
    return p.GetDisplayName().utf8_string();
}
std::string ModelOf(const Performer& p)
{
    return p.GetModel().utf8_string();
}
} // namespace

// The file mixes guards and musicians on purpose. Snare comes out before Trumpet although a
// trumpet is listed first, the flags come last, and within a group the order of the file is kept:
// Tom before Tess, Gina before Gail.
TEST_F(ShowEnsembleTest, EachGroupBecomesABullPenFormMusiciansFirst)
{
    OpenEmptyDrill();
    script.files = {WriteEnsemble({{"guard", "Flag", "Gina"},
                                   {"musician", "Trumpet", "Tom"},
                                   {"musician", "Snare", "Sam"},
                                   {"guard", "Flag", "Gail"},
                                   {"musician", "Trumpet", "Tess"}})};
    // Starts in another mode, so that the change to performer selection checked below must come
    // from the load.
    ToolSingleton::GetInstance()->SetToolMode(ToolSingleton::kFormSelection);
    Camera& camera = *GetGui()->GetCamera();
    camera.SetMode(Camera::kModePerspective);

    Manager().LoadEnsemble();

    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 5);
    const std::vector<FormPtr>& forms = GetGui()->GetBullPen()->GetForms();
    ASSERT_EQ(forms.size(), 3u);
    EXPECT_EQ(Column(forms[0], NameOf), std::vector<std::string>{"Sam"});
    EXPECT_EQ(Column(forms[1], NameOf), (std::vector<std::string>{"Tom", "Tess"}));
    EXPECT_EQ(Column(forms[2], NameOf), (std::vector<std::string>{"Gina", "Gail"}));
    // The model follows the performer's type: James for the musicians, Sally for the guard.
    EXPECT_EQ(Column(forms[1], ModelOf), (std::vector<std::string>{"James", "James"}));
    EXPECT_EQ(Column(forms[2], ModelOf), (std::vector<std::string>{"Sally", "Sally"}));
    // The camera looks at the first performer of the last form made.
    const std::unique_ptr<PerformerGroup> guard(forms[2]->MakePerformerGroup());
    const VECTOR3 first = guard->GetPerformerAt(0)->GetPositionAtSubset(1, 0);
    EXPECT_NEAR(camera.GetFocus().x, first.x, 1e-5f);
    EXPECT_NEAR(camera.GetFocus().y, first.y, 1e-5f);
    EXPECT_EQ(ToolSingleton::GetInstance()->GetToolMode(), ToolSingleton::kPerformerSelection);
    EXPECT_EQ(GetDrillSetList().GetCurrentSet(), 1);
    // The new performers exist in memory alone, so the drill has to count as unsaved.
    EXPECT_FALSE(GetUndoSingleton()->IsSaved());
}

TEST_F(ShowEnsembleTest, NothingIsMadeWhenTheEnsembleCannotBeLoaded)
{
    // Performers exist already.
    WriteShow({{"Opener"}});
    Manager().LoadEnsemble();
    ASSERT_EQ(script.asked.size(), 1u);
    EXPECT_TRUE(script.asked[0].StartsWith("Ensemble cannot be loaded if any Performers already exist."));
    // The refusal comes before the file dialog, which is never opened.
    EXPECT_EQ(script.Chosen("Choose an ensemble file to open"), 0);
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 2);

    // The file choice is cancelled.
    OpenEmptyDrill();
    testsupport::LogCapture log;
    Manager().LoadEnsemble();
    EXPECT_TRUE(log.Contains("Unable to load ensemble file.", wxLOG_Error));

    // More people than any ensemble has.
    std::vector<std::array<const char*, 3>> crowd(PerformerMetadataList::kMaxPeople + 1, {"musician", "Tuba", "T"});
    script.files = {WriteEnsemble(crowd)};
    // Drops the earlier questions, so the count below belongs to this load. The crowd is one
    // person over the limit.
    script.asked.clear();
    Manager().LoadEnsemble();
    EXPECT_EQ(script.asked.size(), 1u);
    EXPECT_EQ(PerformerListSingleton::GetInstance()->GetNumberOfPerformers(), 0);
    // The load is refused as a whole: no performers and no forms are left from the part that would
    // have fitted.
    EXPECT_TRUE(GetGui()->GetBullPen()->GetForms().empty());
}

TEST_F(ShowEnsembleTest, AnEmptyGroupIsSkipped)
{
    OpenEmptyDrill();
    PerformerMetadata tuba;
    tuba.type = "musician";
    tuba.instrument = "Tuba";
    // The groups are passed in directly, because an ensemble file names an instrument through a
    // performer and so cannot describe a group without members.
    const PerformerMetadataList::ByInstrument groups = {{"Bells", {}}, {"Tuba", {tuba}}};
    testsupport::LogCapture log;
    // The result counts the forms made, not the groups given: two groups, one of them empty, give
    // 1.
    EXPECT_EQ(show::AddEnsembleGroups(groups), 1);
    EXPECT_TRUE(log.Contains("Ensemble group Bells has no members; skipping", wxLOG_Warning));
    EXPECT_EQ(GetGui()->GetBullPen()->GetForms().size(), 1u);
}

TEST_F(ShowEnsembleTest, MusicIsLoadedIntoTheOpenProductionAndCleared)
{
    WriteShow({{"Opener"}, {"Ballad"}});
    const wxString tone = Path("tone.mp3");
    ASSERT_TRUE(testsupport::WriteTone(tone.utf8_string(), SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 2, 44100));
    script.files = {tone};
    Manager().LoadMusic();
    EXPECT_EQ(script.chooserFolders, std::vector<wxString>{srd::misc::GetSrdMusicDir()});
    // The production stores the full path, while the panel's field shows the file name alone.
    EXPECT_EQ(Show().GetSegment()->GetMusicPath(), tone);
    EXPECT_EQ(Manager().Describe().musicFile, "tone.mp3");
    EXPECT_TRUE(DrillMediaCtrl::GetInstance()->IsLoaded());
    // The music belongs to the open production, so the second one still has none.
    EXPECT_EQ(Show().GetSegmentAt(1)->GetMusicPath(), "");

    Manager().ClearMusic();
    // Clearing has to reach the panel's field, the media player and the timeline alike.
    EXPECT_EQ(Manager().Describe().musicFile, "");
    EXPECT_FALSE(DrillMediaCtrl::GetInstance()->IsLoaded());
    EXPECT_FALSE(timeline.HasMusic());
}
