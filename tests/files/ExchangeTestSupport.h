#pragma once
// Shared by the exchange-format tests: a production with something of every
// kind in it, progress and prompt doubles, and reading back what a package
// or an archive holds.

#include "../performers/PerformerTestSupport.h"
#include "../sets/SetsTestSupport.h"
#include "app/GlobalSettings.h"
#include "app/UserPrompts.h"
#include "core/SingletonRegistry.h"
#include "equipment/UniformProfiles.h"
#include "files/ProgressSink.h"
#include "files/ShowArchiveImport.h"
#include "frame/DrillFrame.h"
#include "models/ModelGroup.h"
#include "motion/CEAnimation.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "sets/ProductionInfo.h"
#include "sets/ProductionSegment.h"
#include "support/RoundTrip.h"
#include "timeline/TimelineModel.h"
#include "undo/UndoSingleton.h"
#include "view/Gui.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/wfstream.h>
#include <wx/zipstrm.h>

#include <deque>
#include "support/SoundFiles.h"
#include "support/TestFiles.h"
#include "support/ZipFiles.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "core/SeamSlot.h"

namespace exchangetest
{
namespace fs = std::filesystem;

using testsupport::ReadBytes;
using testsupport::WriteBytes;

// Progress that never shows anything; it cancels at the first message that
// contains `cancelAt` (when given) and records every message.
class QuietProgress : public ProgressSink
{
public:
    explicit QuietProgress(std::string cancelAt = std::string(), std::vector<std::string>* record = nullptr)
        : _cancelAt(std::move(cancelAt)), _record(record)
    {
    }
    bool Update(int value, const wxString& message) override
    {
        messages.push_back(message.utf8_string());
        if (_record)
            _record->push_back(message.utf8_string());
        values.push_back(value);
        if (!_cancelAt.empty() && message.utf8_string().find(_cancelAt) != std::string::npos)
            cancelled = true;
        return !cancelled;
    }
    std::vector<std::string> messages;
    std::vector<int> values;
    bool cancelled = false;

private:
    std::string _cancelAt;
    std::vector<std::string>* _record;
};

// Opens a fresh quiet display for every operation, cancelling at the step
// whose message holds `cancelAt`, and records the messages of the latest.
class QuietProgressFactory : public ProgressSink::Factory
{
public:
    QuietProgressFactory(const std::string& cancelAt, std::vector<std::string>& messages)
        : _cancelAt(cancelAt), _messages(messages)
    {
    }
    std::unique_ptr<ProgressSink> Open(wxWindow*, const wxString&) override
    {
        _messages.clear();
        return std::make_unique<QuietProgress>(_cancelAt, &_messages);
    }

private:
    const std::string& _cancelAt;
    std::vector<std::string>& _messages;
};

// Prompts that answer every question with `answer`, every file chooser with
// the next of `files`, and record what was said.
class ScriptedPrompts : public UserPrompts
{
public:
    int answer = wxYES;
    std::deque<wxString> files;
    std::vector<wxString> asked;
    std::vector<wxString> told;

    int Ask(const wxString& message, const wxString&, long style) override
    {
        asked.push_back(message);
        return (style & wxOK) && !(style & wxCANCEL) ? wxOK : answer;
    }
    void Tell(const wxString& message, const wxString&) override { told.push_back(message); }
    wxString ChooseFileToOpen(const wxString&, const wxString&, const wxString&) override { return Next(); }
    wxString ChooseFileToSave(const wxString&, const wxString&, const wxString&) override { return Next(); }
    int ChooseOne(const wxString&, const wxString&, const wxArrayString&) override { return -1; }
    // Existing files of earlier cases are replaced without a box.
    OverwriteAnswer AskOverwrite(const wxString&, const wxString&) override { return OverwriteAnswer::YesToAll; }

private:
    wxString Next()
    {
        if (files.empty())
            return wxString();
        wxString next = files.front();
        files.pop_front();
        return next;
    }
};

// The entries of a zip, by name, with their bytes.
inline std::map<std::string, std::string> ZipEntries(const wxString& path)
{
    std::map<std::string, std::string> entries;
    for (auto& entry : testsupport::ReadZip(path))
        entries[entry.first] = std::move(entry.second);
    return entries;
}

// Writes a zip of the entries, in the order given, as another program would.
inline void WriteZip(const fs::path& path, const std::vector<std::pair<std::string, std::string>>& entries)
{
    testsupport::WriteZip(path, entries);
}

// Every test of this folder: a frame with a new drill, a timeline, quiet
// progress and scripted prompts, and a folder of its own.
class ExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        _folder = fs::temp_directory_path() /
                  ("stridera-exchange-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(_folder);
        fs::create_directories(_folder);
        auto prompts = std::make_unique<ScriptedPrompts>();
        _prompts = prompts.get();
        SeamSlot<UserPrompts>::Set(std::move(prompts));
        SeamSlot<ProgressSink::Factory>::Set(std::make_unique<QuietProgressFactory>(_cancelAt, _messages));
        GetDrillSetList().SetTimelineModel(&_timeline);
        _frame = new DrillFrame;
        _frame->NewDrill();
    }

    void TearDown() override
    {
        _frame->Destroy();
        GetDrillSetList().SetTimelineModel(nullptr);
        SeamSlot<UserPrompts>::Set(nullptr);
        SeamSlot<ProgressSink::Factory>::Set(nullptr);
        fs::remove_all(_folder);
    }

    wxString Path(const std::string& name) const { return wxString((_folder / name).string()); }

    // Four sets (the second split into subsets), three named performers
    // with a dot in every set and count events, music with set times, a canvas
    // texture and grid, changed direction labels and show information.
    void MakeProduction()
    {
        GetDrillSetList().Clear();
        setstest::MakeDrill({{8}, {4, 4}, {16}, {6}, {1}});
        GetDrillSetList().GetDrillSetAt(1)->SetTempo(120.0f);
        const int sets = GetDrillSetList().GetNumberOfSets();
        for (int n = 1; n <= 3; ++n)
        {
            auto performer = boost::make_shared<Performer>();
            performer->SetName(std::to_string(n));
            performer->SetDisplayName(wxString::Format("Player %d", n));
            PerformerListSingleton::GetInstance()->AppendPerformer(performer);
            for (int set = 1; set <= sets; ++set)
                performer->SetPositionFromVector(VECTOR3(0.5f * n + set, 0.25f * set - n, 0.0f), set, 0);
            // Its sets start in its base uniform, as a performer the
            // program adds does.
            performer->SetBaseUniform(performer->GetBaseUniform());
            performer->AddCountEvent(2, 3, new CEAnimation(0.0f, "Horn Up"));
        }
        // A real tone: the music is loaded when the production is opened.
        ASSERT_TRUE(testsupport::WriteTone((_folder / "song.mp3").string(),
                                           SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III, 44100, 1, 4410));
        _timeline.SetMusic(Path("song.mp3"), 1500);
        _timeline.SetUseMusicTempo(true);
        for (int set = 1; set <= sets; ++set)
            _timeline.SetSetTime(set, 4000 * (set - 1));
        // A picture: only a picture goes into an archive as the canvas image.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        ASSERT_TRUE(wxImage(4, 4).SaveFile(Path("turf.png"), wxBITMAP_TYPE_PNG));
        GetGui()->SetTexturePath(Path("turf.png"));
        GetGui()->SetGridDistanceBetweenMajorLines(7.5f, Gui::kAxisWidth);
        GetGui()->SerGridDivisionsBetweenMajorLines(4, Gui::kAxisWidth);
        GetGui()->SetGridDistanceBetweenMajorLines(10.0f, Gui::kAxisDepth);
        GetGui()->SerGridDivisionsBetweenMajorLines(2, Gui::kAxisDepth);
        ProductionInfo& show = _frame->GetProductionInfo();
        show.SetName("Fall Show");
        show.SetEnsemble("Central High");
        show.SetNotes("first line\nsecond line");
        if (ProductionSegment* segment = show.GetSegment(-1))
        {
            segment->SetTitle("Opener");
            segment->SetWriter("A. Writer");
        }
    }

    // A uniform "Red" of the kind "James" in the content folder (one
    // material and its image), listed by the kind's group; its folder.
    static fs::path WriteRedUniform()
    {
        const fs::path kind(GetUniformFolderPath("James", false).utf8_string());
        fs::remove_all(kind);
        WriteBytes(kind / "Red.uni", "Directory = Red/\nName = Red\n3 = Shirt_material.xrf\n");
        WriteBytes(kind / "Red" / "Shirt_material.xrf",
                   "<MATERIAL VERSION=\"1000\" NUMMAPS=\"1\">\n  <AMBIENT>200 20 20 255</AMBIENT>\n"
                   "  <DIFFUSE>200 20 20 255</DIFFUSE>\n  <SPECULAR>40 4 4 255</SPECULAR>\n"
                   "  <SHININESS>20</SHININESS>\n  <MAP>Shirt.png</MAP>\n</MATERIAL>\n");
        WriteBytes(kind / "Red" / "Shirt.png", "shirt");
        GetGui()->GetModelGroup("James")->LoadUniformProfiles();
        return kind;
    }

    fs::path _folder;
    setstest::RecordingTimeline _timeline;
    ScriptedPrompts* _prompts = nullptr;
    // The messages of the last progress display.
    std::vector<std::string> _messages;
    std::string _cancelAt;
    DrillFrame* _frame = nullptr;
};
} // namespace exchangetest
