// The ensemble file: the performers without any drill, as JSON.
#include "files/ProductionFiles.h"

#include "app/GlobalSettings.h"
#include "app/Misc.h"
#include "app/UserPrompts.h"
#include "core/FileFailure.h"
#include "core/JsonStream.h"
#include "files/ProductionFilesHost.h"
#include "performers/Performer.h"
#include "performers/PerformerList.h"
#include "performers/PerformerMetadataList.h"

#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/wfstream.h>
#include "core/SeamSlot.h"

// Asks for the file and leaves the writing to SaveEnsembleTo. The result of that call is dropped
// because SaveEnsembleTo tells the user about a failure itself.
void ProductionFiles::SaveEnsemble()
{
    wxLogStatus("DrillFrame::SaveEnsemble");
    GlobalSettings* settings = GlobalSettings::GetInstance();
    const wxString path = SeamSlot<UserPrompts>::Get().ChooseFileToSave(_("Save Ensemble As"), settings->GetLastDirectory(),
                                                              _("Drill Files (*.json)|*.json|All Files (*.*)|*.*"));
    // Comes before the cancel check, so the window is repainted whether or not a file was chosen.
    _host.RepaintNow();
    if (path.empty())
        return;
    settings->SetLastDirectory(path);
    SaveEnsembleTo(path);
}

// Builds the whole JSON document in memory and writes it in one atomic step, so a write that fails
// does not leave half an ensemble at the path.
bool ProductionFiles::SaveEnsembleTo(const wxString& requested)
{
    wxBusyCursor busy;
    // Works on a copy, which gets its separators normalized and its extension completed below. The
    // comparison is case sensitive: "band" becomes "band.json", "band.json" stays, and "band.JSON"
    // becomes "band.JSON.json".
    wxString path = requested;
    srd::misc::NormalizePathSeparators(path);
    rapidjson::Document document(rapidjson::kObjectType);
    auto& allocator = document.GetAllocator();
    document.AddMember("type", "StrideraEnsemble", allocator);
    const auto& performers = PerformerListSingleton::GetInstance()->GetPerformers();
    // An ensemble without performers is still saved; the file then holds the type alone and no
    // "performers" member.
    if (performers.empty())
        wxLogMessage("PerformerListSingleton::EmitEnsembleJsonRapid: No performers to emit.");
    else
    {
        rapidjson::Value array(rapidjson::kArrayType);
        for (const auto& performer : performers)
        {
            // The values must use the document's allocator, which owns their memory until the
            // document is written. PushBack and AddMember move their argument, so object and array
            // are empty afterwards and must not be reused.
            rapidjson::Value object(rapidjson::kObjectType);
            performer->EmitJsonRapid(object, allocator);
            array.PushBack(object, allocator);
        }
        document.AddMember("performers", array, allocator);
    }
    // Only an extension of exactly "json" is kept.
    if (wxFileName(path).GetExt() != "json")
        path += ".json";
    rapidjson::StringBuffer buffer;
    rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
    writer.SetIndent(' ', 2);
    document.Accept(writer);
    // Must exist before the write starts, since SaveMessage uses it to explain why that write
    // failed.
    const FileFailure::Watch failure;
    if (srd::misc::WriteFileAtomically(path, std::string(buffer.GetString(), buffer.GetSize())))
        return true;
    wxLogError("DrillFrame::SaveEnsemble could not write '%s'", path);
    SeamSlot<UserPrompts>::Get().Tell(FileFailure::SaveMessage(_("The ensemble could not be saved to"), path, failure),
                                      _("Stridera Error"));
    return false;
}

// A cancelled dialog returns the empty path at once and leaves the remembered folder as it was.
wxString ProductionFiles::ChooseEnsembleFile()
{
    GlobalSettings* settings = GlobalSettings::GetInstance();
    const wxString path =
        SeamSlot<UserPrompts>::Get().ChooseFileToOpen(_("Choose an ensemble file to open"), settings->GetLastDirectory(),
                                            _("json Ensemble files (*.json)|*.json|All Files (*.*)|*.*"));
    if (path.empty())
        return path;
    settings->SetLastDirectory(path);
    _host.RepaintNow();
    return path;
}

std::unique_ptr<PerformerMetadataList> ProductionFiles::LoadEnsemble()
{
    const wxString path = ChooseEnsembleFile();
    return path.empty() ? nullptr : LoadEnsembleFrom(path);
}

// Reads the file into a new list that the caller owns. Putting it in place of the current
// performers is left to the caller, so a null result needs no undoing here.
std::unique_ptr<PerformerMetadataList> ProductionFiles::LoadEnsembleFrom(const wxString& path)
{
    wxBusyCursor busy;
    wxFileInputStream stream(path);
    if (!stream.IsOk())
    {
        SeamSlot<UserPrompts>::Get().Tell("Cannot open file" + path, "Message");
        return nullptr;
    }
    rapidjson::Document document;
    // Valid JSON is not enough: a file holding just an array or a number parses, but has no
    // members to look up, so it is refused with the same message.
    if (!ReadJsonFromStream(document, stream) || !document.IsObject())
    {
        wxLogError("ERROR: the JSON document is not well-formed");
        SeamSlot<UserPrompts>::Get().Tell(_("Unable to parse file; invalid JSON format."), "Message");
        return nullptr;
    }
    // Only the performers are taken; the type is not looked at.
    auto result = std::make_unique<PerformerMetadataList>();
    result->ParseRapid(document);
    return result;
}
