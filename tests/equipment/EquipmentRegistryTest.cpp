// The flag and drum set registries over fixture content folders: what a scan
// lists and passes over, the default items, lookups by index and name,
// removal and unloading, and what a rescan keeps and drops.
#include "EquipmentTestSupport.h"

#include "app/ContentFolders.h"
#include "equipment/DrumSetSingleton.h"
#include "equipment/FlagSingleton.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace
{
namespace fs = std::filesystem;
using equipmenttest::ScopedKindModels;
using testsupport::LogCapture;

// The shipped packages, read with their images so that copies under other
// names can be written.
fs::path Shipped(const char* folder, const char* file)
{
    return fs::current_path() / folder / file;
}

class Registries : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FlagSingleton::DestroyInstance();
        DrumSetSingleton::DestroyInstance();
        flags = fs::path(srd::misc::GetSrdFlagsDir().utf8_string());
        drums = fs::path(srd::misc::GetSrdDrumsDir().utf8_string());
        fs::remove_all(flags);
        fs::remove_all(drums);
        fs::create_directories(flags);
        fs::create_directories(drums);
    }
    void TearDown() override
    {
        FlagSingleton::DestroyInstance();
        DrumSetSingleton::DestroyInstance();
    }

    // A flag package named as given, written to the file of the Flags folder.
    void WriteFlag(const wxString& name, const std::string& file)
    {
        Flag flag;
        ASSERT_TRUE(flag.LoadFlag(wxFileName(Shipped("Flags", "Flag1.flag").string()), true));
        flag.SetName(name);
        ASSERT_TRUE(flag.SaveFlag(wxFileName((flags / file).string())));
    }
    void WriteDrumSet(const wxString& name, const std::string& file)
    {
        DrumSet set;
        ASSERT_TRUE(set.LoadDrumSet(wxFileName(Shipped("Drums", "Brellum Blue.drum").string()), true));
        set.SetName(name);
        ASSERT_TRUE(set.SaveDrumSet(wxFileName((drums / file).string())));
    }

    ScopedKindModels models;
    fs::path flags;
    fs::path drums;
};

TEST_F(Registries, AnEmptyFolderListsNothingAndAMissingOneIsReported)
{
    FlagSingleton* registry = FlagSingleton::GetInstance();
    EXPECT_TRUE(registry->IsEmpty());
    EXPECT_EQ(nullptr, registry->GetDefaultFlag());
    EXPECT_EQ(nullptr, registry->GetDefaultFlagProfile());

    fs::remove_all(flags);
    LogCapture log;
    registry->LoadFlagProfiles();
    EXPECT_TRUE(log.Contains("FlagSingleton::LoadFlagProfiles: Flags directory doesn't exist", wxLOG_Error));
    fs::remove_all(drums);
    EXPECT_TRUE(DrumSetSingleton::GetInstance()->IsEmpty());
}

TEST_F(Registries, AScanListsExactExtensionsOnceByNameAndTheDefaultFallsBackToTheFirst)
{
    WriteFlag("Beta", "b.flag");
    WriteFlag("Alpha", "a.flag");
    WriteFlag("Old", "Old.FLAG");
    WriteFlag("Alpha", "c.flag");
    FlagSingleton* registry = FlagSingleton::GetInstance();
    ASSERT_EQ(2, registry->GetNumFlags());
    EXPECT_EQ("Alpha", registry->GetFlagProfileAt(0)->GetName());
    EXPECT_EQ("Beta", registry->GetFlagProfileAt(1)->GetName());
    // The duplicate's scan loaded the listed "Alpha" in full.
    EXPECT_TRUE(registry->GetFlagProfileAt(0)->IsLoaded());
    EXPECT_FALSE(registry->GetFlagProfileAt(1)->IsLoaded());
    EXPECT_EQ(nullptr, registry->GetFlagAt(-1));
    EXPECT_EQ(nullptr, registry->GetFlagAt(2));
    EXPECT_EQ(nullptr, registry->GetFlag("alpha"));
    EXPECT_FALSE(registry->HasFlag("Old"));

    // No "Flag1": the first listed, loaded in full; the profile default
    // loads nothing.
    Flag* first = registry->GetDefaultFlagProfile();
    EXPECT_EQ("Alpha", first->GetName());
    Flag* beta = registry->GetFlagProfile("Beta");
    EXPECT_FALSE(beta->IsLoaded());
    EXPECT_EQ(beta, registry->GetFlag("Beta"));
    EXPECT_TRUE(beta->IsLoaded());
    EXPECT_EQ(first, registry->GetDefaultFlag());

    // A listed flag whose package went still has its profile, not the flag.
    registry->UnloadFlag("Beta");
    EXPECT_FALSE(beta->IsLoaded());
    fs::remove(flags / "b.flag");
    EXPECT_EQ(nullptr, registry->GetFlag("Beta"));
    EXPECT_EQ(nullptr, registry->GetFlagProfile("Beta"));
}

TEST_F(Registries, UnloadingKeepsTheFlagListedAndRemovingUnloadsIt)
{
    WriteFlag("Flag1", "Flag1.flag");
    WriteFlag("Silk", "silk.flag");
    FlagSingleton* registry = FlagSingleton::GetInstance();
    const int before = models->MaterialsOf("Sally");
    Flag* silk = registry->GetFlag("Silk");
    ASSERT_NE(nullptr, silk);
    EXPECT_EQ(before + 2, models->MaterialsOf("Sally"));
    EXPECT_EQ("Flag1", registry->GetDefaultFlag()->GetName());

    const unsigned generation = EquipmentRegistryGeneration();
    registry->UnloadFlag(1);
    EXPECT_EQ(2, registry->GetNumFlags());
    EXPECT_FALSE(silk->IsLoaded());
    EXPECT_NE(generation, EquipmentRegistryGeneration());
    EXPECT_EQ(silk, registry->GetFlag("Silk"));
    EXPECT_TRUE(silk->IsLoaded());

    registry->RemoveFlag("Silk");
    EXPECT_EQ(1, registry->GetNumFlags());
    EXPECT_EQ(nullptr, registry->GetFlag("Silk"));
    registry->RemoveFlag(7);
    EXPECT_EQ(1, registry->GetNumFlags());

    // A rescan rebuilds the list and unloads the flags it drops: holders
    // look their flag up by name again.
    registry->GetFlag("Flag1");
    const int loaded = models->MaterialsOf("Sally");
    registry->LoadFlagProfiles();
    EXPECT_EQ(2, registry->GetNumFlags());
    EXPECT_EQ(loaded - 2, models->MaterialsOf("Sally"));
}

TEST_F(Registries, ADrumSetRescanAddsOnlyNewPackages)
{
    WriteDrumSet("Brellum Blue", "Brellum Blue.drum");
    WriteDrumSet("Red", "red.drum");
    DrumSetSingleton* registry = DrumSetSingleton::GetInstance();
    ASSERT_EQ(2, registry->GetNumDrumSets());
    EXPECT_EQ("Brellum Blue", registry->GetDefaultDrumSetProfile()->GetName());

    WriteDrumSet("Green", "green.drum");
    LogCapture log;
    registry->LoadDrumSetProfiles();
    ASSERT_EQ(3, registry->GetNumDrumSets());
    EXPECT_EQ("Green", registry->GetDrumSetProfileAt(2)->GetName());
    // The listed ones were found again, loaded through the name check, and
    // not listed twice.
    EXPECT_EQ(2, log.Count(wxLOG_Error));
    EXPECT_TRUE(log.Contains("red.drum could not be loaded.", wxLOG_Error));
    EXPECT_TRUE(registry->GetDrumSetProfile("Red")->IsLoaded());
    registry->RemoveDrumSet("Red");
    EXPECT_EQ(2, registry->GetNumDrumSets());
}
// Packages an import wrote: a new one is listed, one that replaced a listed
// item's file is read again at its next use, one whose name is taken is not
// listed.
TEST_F(Registries, PackagesAnImportWroteAreListedOrReadAgain)
{
    WriteFlag("Flag1", "Flag1.flag");
    FlagSingleton* registry = FlagSingleton::GetInstance();
    ASSERT_TRUE(registry->GetFlag("Flag1"));
    {
        Flag replaced;
        ASSERT_TRUE(replaced.LoadFlag(wxFileName(Shipped("Flags", "Flag1.flag").string()), true));
        replaced.SetFlagColour(wxColour(10, 200, 30));
        ASSERT_TRUE(replaced.SaveFlag(wxFileName((flags / "Flag1.flag").string())));
    }
    EXPECT_TRUE(registry->TakePackage(wxFileName((flags / "Flag1.flag").string())));
    EXPECT_EQ(wxColour(10, 200, 30), registry->GetFlag("Flag1")->GetFlagColour());

    WriteFlag("Tiger", "tiger.flag");
    EXPECT_TRUE(registry->TakePackage(wxFileName((flags / "tiger.flag").string())));
    EXPECT_TRUE(registry->HasFlag("Tiger"));
    WriteFlag("Tiger", "copy.flag");
    EXPECT_FALSE(registry->TakePackage(wxFileName((flags / "copy.flag").string())));
    EXPECT_EQ(2, registry->GetNumFlags());

    DrumSetSingleton* drumSets = DrumSetSingleton::GetInstance();
    ASSERT_TRUE(drumSets->IsEmpty());
    WriteDrumSet("Red", "red.drum");
    EXPECT_TRUE(drumSets->TakePackage(wxFileName((drums / "red.drum").string())));
    EXPECT_TRUE(drumSets->HasDrumSet("Red"));
}

// The shipped drum sets and flags read without a warning: their colours are
// as a package holds them. A drum logs each colour it reads at warning level
// (its name, then the colour and its label); nothing else is a warning.
TEST_F(Registries, TheShippedPackagesReadQuietly)
{
    for (const char* folder : {"Drums", "Flags"})
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::current_path() / folder))
        {
            SCOPED_TRACE(entry.path().string());
            LogCapture log;
            const wxFileName file(entry.path().string());
            if (file.GetExt() == "drum")
            {
                DrumSet set;
                ASSERT_TRUE(set.LoadDrumSet(file, true));
            }
            else if (file.GetExt() == "flag")
            {
                Flag flag;
                ASSERT_TRUE(flag.LoadFlag(file, true));
            }
            std::string warnings;
            std::istringstream lines(log.Messages(wxLOG_Warning));
            for (std::string line; std::getline(lines, line);)
                if (line != "Drum::ParseColourString" && line.rfind("Drum::ParseColourString Colour: ", 0) != 0)
                    warnings += line + "\n";
            EXPECT_EQ(warnings, "");
            EXPECT_EQ(log.Count(wxLOG_Error), 0) << log.Messages(wxLOG_Error);
        }
}
} // namespace
