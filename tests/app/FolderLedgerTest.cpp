// The folders outside the program's own where a write began: each is kept
// once, newest last, before the write's first byte, where the next run reads
// it; the program's own folders and folders that are not there are not
// kept; a ledger that cannot be stored leaves the write its own failure.
#include "FreshHome.h"

#include "app/ContentFolders.h"
#include "app/FolderLedger.h"
#include "core/AtomicFile.h"
#include "core/FileFailure.h"
#include "core/SeamSlot.h"
#include "core/WrittenFolders.h"
#include "support/FullDisk.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

class FolderLedgerTest : public FreshHome
{
protected:
    wxString MakeFolder(const std::string& name) const
    {
        const fs::path folder = fs::path(_home.utf8_string()) / name;
        fs::create_directories(folder);
        return wxString::FromUTF8(folder.string());
    }
};
} // namespace

TEST_F(FolderLedgerTest, AWriteKeepsItsFolderForTheNextRunOnceAndNewestLast)
{
    const wxString prints = MakeFolder("prints");
    const wxString exports = MakeFolder("exports");
    for (const wxString& own : {srd::misc::GetSrdDrillsDir(), srd::misc::GetUserDataDir()})
        fs::create_directories(fs::path(own.utf8_string()));
    for (const wxString& target : {prints + "/Show.pdf", exports + "/Show.drlx", prints + "/Sheets.pdf",
                                   srd::misc::GetSrdDrillsDir(true) + "Show.drl",
                                   srd::misc::GetUserDataDir(true) + "Stridera.cfg", _home + "/gone/Show.pdf"})
    {
        AtomicFile file(target);
        file.Write("x", 1);
    }
    // Read as the next run reads it.
    EXPECT_EQ(FolderLedger::Read(), (std::vector<wxString>{prints, exports}));

    // Another run's ledger adds to it.
    FolderLedger other;
    const wxString renders = MakeFolder("renders");
    other.Writing(renders);
    other.Writing(prints);
    EXPECT_EQ(FolderLedger::Read(), (std::vector<wxString>{prints, exports, renders}));
}

TEST_F(FolderLedgerTest, TheStoredTextGivesAbsoluteFoldersOnceAndTheNewestOnly)
{
    EXPECT_EQ(FolderLedger::Parse("/a\n\nrelative\n/b\n/a\n/c/d"), (std::vector<wxString>{"/a", "/b", "/c/d"}));
    wxString many;
    for (std::size_t n = 0; n < FolderLedger::kMostFolders + 3; ++n)
        many += wxString::Format("/f%zu\n", n);
    const std::vector<wxString> kept = FolderLedger::Parse(many);
    ASSERT_EQ(kept.size(), FolderLedger::kMostFolders);
    EXPECT_EQ(kept.front(), "/f3");
}

// Nothing fits on the disk: the ledger is not stored, and the write that
// fails names its own file, not the ledger's store.
TEST_F(FolderLedgerTest, ALedgerThatCannotBeStoredLeavesTheWriteItsOwnFailure)
{
    const wxString target = MakeFolder("full") + "/Show.pdf";
    const FileFailure::Watch watch;
    {
        const testsupport::FullDisk full(0);
        AtomicFile file(target);
        EXPECT_FALSE(file.Write("pages", 5));
    }
    EXPECT_EQ(watch.Get().GetPath(), target);
    EXPECT_TRUE(FolderLedger::Read().empty());
}
