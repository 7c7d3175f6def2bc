// Files the program writes replace the old ones safely: each is written to a
// temporary file beside it, named after it, that is flushed (fsync) and then
// renamed over the target. The target is never removed first, so a crash,
// a kill or a power cut at any moment leaves the old file or the new one
// under its name, and a save reported as done is on the disk.
#include "ExchangeTestSupport.h"
#include "app/ContentFolders.h"
#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "equipment/Flag.h"
#include "equipment/Prop.h"
#include "platform/PdfDC.h"
#include "support/DiskCalls.h"
#include "tools/equipment/PropFile.h"

#include <wx/dc.h>

using namespace exchangetest;

namespace
{
class DurableWritesTest : public ExchangeTest
{
protected:
    void SetUp() override
    {
        ExchangeTest::SetUp();
        MakeProduction();
    }
};
} // namespace

TEST_F(DurableWritesTest, EveryWriterReplacesItsTargetByOneRenameAfterAFlush)
{
    const fs::path content = _folder / "content";
    testsupport::WriteZip(_folder / "show.Stridera", {{"Drills/notes.txt", "from the archive"}});
    testsupport::WriteBytes(content / "Drills" / "notes.txt", "old notes");
    Flag flag;
    flag.SetName("Sunrise");
    flag.SetTexture(wxImage(8, 8));
    flag.SetShape(wxImage(8, 8));
    flag.SetBanner(wxImage(8, 8));
    const struct
    {
        const char* what;
        std::vector<fs::path> targets;
        std::function<bool()> write;
    } writers[] = {
        {"drill file", {_folder / "show.drl"}, [this] { return _frame->SaveDrl(Path("show.drl")); }},
        {"drill and show file", {_folder / "show.drl", _folder / "show.Sdr"},
         [this] { return _frame->Save(Path("show.drl")); }},
        {"drill package", {_folder / "show.drlx"}, [this] { return _frame->SaveDrlxRapid(Path("show.drlx"), 1, 5); }},
        {"show archive", {_folder / "export.Stridera"}, [this] { return _frame->ExportShow(Path("export.Stridera")); }},
        {"ensemble", {_folder / "band.json"}, [this] { return _frame->SaveEnsembleTo(Path("band.json")); }},
        {"settings", {fs::path(GlobalSettings::GetSettingsPath().utf8_string())},
         [] {
             GlobalSettings::GetInstance()->SetLastDirectory("/somewhere");
             GlobalSettings::GetInstance()->Save();
             return true;
         }},
        {"configuration store", {fs::path(srd::misc::GetConfigFilePath("StrideraV2").utf8_string())},
         [] {
             srd::misc::WriteConfigValue("Durable", wxString::Format("%d", rand()));
             return true;
         }},
        {"flag package", {_folder / "Sunrise.flag"},
         [&] { return flag.SaveFlag(wxFileName(Path("Sunrise.flag"))); }},
        {"prop file", {_folder / "box.prp"}, [this] { return PropFile::Write(Path("box.prp"), Prop()); }},
        {"archive import", {content / "Drills" / "notes.txt"},
         [&] {
             ShowArchiveImport import(wxString::FromUTF8(content.string()),
                                      [](const wxString&) { return ShowArchiveImport::Answer::YesToAll; });
             return import.Import(Path("show.Stridera"), true);
         }},
        {"printed document", {_folder / "drill.pdf"},
         [this] {
             PdfDC pdf(Path("drill.pdf"), 200, 100);
             if (!pdf.IsOk())
                 return false;
             pdf.GetDC().DrawLine(10, 10, 100, 50);
             return pdf.Close();
         }},
    };
    // Saved once with its show file, as a show export asks.
    _prompts->files.push_back(Path("show.Sdr"));
    ASSERT_TRUE(_frame->Save(Path("show.drl")));
    for (const auto& writer : writers)
    {
        SCOPED_TRACE(writer.what);
        // Written twice: the second replaces a file that exists.
        for (int round = 0; round < 2; ++round)
        {
            const testsupport::DiskCallLog log;
            ASSERT_TRUE(writer.write()) << "round " << round;
            for (const fs::path& target : writer.targets)
                EXPECT_TRUE(log.ReplacedSafely(target)) << "round " << round;
        }
    }
}
