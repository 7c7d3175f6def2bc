// The performer editor on the program's window while the interface speaks
// another language: the chair chosen for two selected performers is stored
// as the choice shows it, translated, and shown again when the panel is
// refreshed; Undo puts the chairs back.
#include "frame/MainFrameFixture.h"

#include "app/ContentFolders.h"
#include "core/ToolIds.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "support/ControlInput.h"
#include "support/PumpEvents.h"
#include "tools/framework/Tool.h"
#include "tools/framework/ToolSingleton.h"
#include "tools/performers/ToolPEPanel.h"
#include "undo/UndoSingleton.h"

#include <wx/choice.h>
#include <wx/translation.h>

#include <vector>

namespace
{
// The test catalogue of the Chinese interface, active while it lives.
class ScopedChineseCatalogue
{
public:
    // The lookup path and the language have to be set before AddCatalog, which uses both to find
    // the file. Set takes ownership of the object, so it is not deleted here.
    ScopedChineseCatalogue()
    {
        wxFileTranslationsLoader::AddCatalogLookupPathPrefix(srd::misc::GetResourcesDir(true) + "Translations");
        auto* translations = new wxTranslations;
        translations->SetLanguage("zh_CN");
        translations->AddCatalog("Stridera");
        wxTranslations::Set(translations);
    }
    // Setting null destroys the installed object, and later lookups give the untranslated text
    // again.
    ~ScopedChineseCatalogue() { wxTranslations::Set(nullptr); }
    // A copy would remove the catalogue for everyone when it is destroyed.
    ScopedChineseCatalogue(const ScopedChineseCatalogue&) = delete;
    ScopedChineseCatalogue& operator=(const ScopedChineseCatalogue&) = delete;
};

class PerformerEditorFrameTest : public MainFrameFixture
{
protected:
    // Events are pumped after the choice so that work queued by its handler is done before the
    // test goes on.
    void Choose(wxChoice* choice, int index)
    {
        testsupport::ChooseAt(choice, index);
        testsupport::PumpFor(20);
    }
};
} // namespace

TEST_F(PerformerEditorFrameTest, AChairIsStoredAsTheChoiceShowsIt)
{
    ASSERT_EQ(wxTranslations::Get(), nullptr);
    // Must exist before the editor is opened, because the chair choice takes its strings from the
    // active catalogue.
    const ScopedChineseCatalogue chinese;
    const wxString second = wxString::FromUTF8("\xE7\xAC\xAC\xE4\xBA\x8C");
    // Stops early when the catalogue is not found; otherwise the later comparisons would fail for
    // a misleading reason.
    ASSERT_EQ(wxGetTranslation("2nd"), second) << "build the test_translations target";

    frame->AddSet();
    PerformerListSingleton* list = PerformerListSingleton::GetInstance();
    std::vector<boost::shared_ptr<Performer>> performers;
    // The third performer is never selected and shows that the edit stays within the selection.
    for (int i = 0; i < 3; ++i)
        performers.push_back(list->AddNewPerformer(-2.0f + 2.0f * i, 0.0f, "James"));
    const wxString before = performers[2]->GetChair();
    // The flag true starts a new selection and false adds to it.
    list->SelectPerformerByName(wxString::FromUTF8(performers[0]->GetName()), true);
    list->SelectPerformerByName(wxString::FromUTF8(performers[1]->GetName()), false);
    ASSERT_TRUE(RunMenuCommand(toolid::kPerformerEditor));
    testsupport::PumpFor(50);
    ASSERT_EQ(ToolSingleton::GetInstance()->GetToolId(), toolid::kPerformerEditor);
    auto* panel = dynamic_cast<ToolPEPanel*>(ToolSingleton::GetInstance()->GetTool()->GetPanel());
    ASSERT_TRUE(panel);
    wxChoice* chair = panel->GetChairChoice();
    EXPECT_EQ(chair->GetString(2), second);
    const int steps = GetUndoSingleton()->GetUndoCount();

    Choose(chair, 2);
    EXPECT_EQ(performers[0]->GetChair(), second);
    EXPECT_EQ(performers[1]->GetChair(), second);
    EXPECT_EQ(performers[2]->GetChair(), before);
    EXPECT_EQ(GetUndoSingleton()->GetUndoCount(), steps + 1);
    // SetSelection sends no event, so the stored chair is untouched. The refresh must find entry 2
    // again from the translated text.
    chair->SetSelection(0);
    panel->UpdateToolDisplay();
    EXPECT_EQ(chair->GetSelection(), 2);

    ASSERT_TRUE(RunMenuCommand(wxID_UNDO));
    EXPECT_EQ(performers[0]->GetChair(), before);
    EXPECT_EQ(performers[1]->GetChair(), before);
}
