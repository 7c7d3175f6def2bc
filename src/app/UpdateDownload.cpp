/*
 * Downloads an offered update into a folder and reports each stage to the ui. Start opens a
 * temporary file and gives its path to the HTTP client, whose callbacks drive the rest:
 * prv_OnProgress passes on percentages, and prv_OnDone checks the finished file and renames it
 * into place. _file stands for the temporary file throughout and is reset on every way out of
 * prv_OnDone. The callbacks hold only a weak handle, so one that arrives after destruction does
 * nothing.
 */
#include "app/UpdateDownload.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <sys/stat.h>

#include "app/ContentFolders.h"
#include "core/FileFailure.h"
#include "app/WebServiceUi.h"
#include "platform/Sha256.h"

namespace
{
// Accepts only ASCII letters, digits and . _ - +, so a name can hold no path separator. A leading
// dot would make a hidden file or "..", and a leading dash could be taken for an option on a
// command line.
bool IsSafeFileName(const wxString& name)
{
    if (name.empty() || name.length() > 200 || name.StartsWith(".") || name.StartsWith("-"))
        return false;
    for (wxUniChar c : name)
    {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           c == '.' || c == '_' || c == '-' || c == '+';
        if (!plain)
            return false;
    }
    return true;
}

// Query and fragment go first, as they may contain slashes: "host/files/app.zip?v=a/b" behind a
// scheme gives "app.zip".
wxString LastPathPart(const wxString& url)
{
    wxString path = url.BeforeFirst('?').BeforeFirst('#');
    const size_t scheme = path.find("://");
    // The host is removed too; otherwise an address without a path would give the host as file
    // name. It gives empty text instead, which IsSafeFileName refuses.
    if (scheme != wxString::npos)
        path = path.Mid(scheme + 3).AfterFirst('/');
    return path.AfterLast('/');
}
} // namespace

UpdateDownload::UpdateDownload(srd::net::HttpClient& http, WebServiceUi& ui, const UpdateResponse& offer,
                               const wxString& folder, const srd::net::HttpOptions& options)
    : _http(http)
    , _ui(ui)
    , _offer(offer)
    , _folder(folder)
    , _options(options)
    , _self(std::make_shared<UpdateDownload*>(this))
{
}

UpdateDownload::~UpdateDownload()
{
    // Only a running transfer is cancelled; in the other states it has ended or never began.
    if (_transfer && _state == State::Downloading)
        _transfer->Cancel();
    _self.reset();
}

wxString UpdateDownload::GetDefaultDownloadsDir()
{
    if (const auto home = srd::misc::GetHomeStandIn())
        return *home + wxFILE_SEP_PATH + "Downloads";
    return wxStandardPaths::Get().GetUserDir(wxStandardPaths::Dir_Downloads);
}

// Takes the first acceptable name: the offer's, then the address's last part, then a fixed one. An
// offered "../setup.sh" is refused for its dot and slash, and the address is tried.
wxString UpdateDownload::ChooseFileName(const UpdateResponse& offer)
{
    if (IsSafeFileName(offer.filename))
        return offer.filename;
    const wxString fromUrl = LastPathPart(offer.downloadUrl);
    if (IsSafeFileName(fromUrl))
        return fromUrl;
    return "Stridera_Update";
}

void UpdateDownload::Start()
{
    if (!wxFileName::DirExists(_folder) && !wxFileName::Mkdir(_folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL))
    {
        prv_Fail(wxString::Format(_("The folder %s cannot be created."), _folder));
        return;
    }
    // Written as every file of the program: into a temporary file beside
    // its final name, flushed to the disk and renamed once complete and
    // checked. The name is one no file had when the download started (a
    // file that takes it meanwhile is another download of the same update).
    const wxString target = prv_UniqueTarget();
    // Without a free name _file stays null and shares the failure report below.
    if (!target.empty())
        _file = std::make_unique<AtomicFile>(target);
    if (!_file || !_file->IsOpened())
    {
        _file.reset();
        prv_Fail(wxString::Format(_("No file can be written in %s."), _folder));
        return;
    }
    _partialPath = _file->GetTemporaryPath();
    srd::net::HttpOptions options = _options;
    options.outputPath = std::string(_partialPath.fn_str());
    std::weak_ptr<UpdateDownload*> self = _self;
    // Set before the request, since prv_OnProgress ignores reports in any other state.
    _state = State::Downloading;
    _transfer = _http.Get(
        wxID_ANY, _offer.downloadUrl, options,
        [self](const srd::net::HttpResult& result) {
            if (auto alive = self.lock())
                (*alive)->prv_OnDone(result);
        },
        [self](std::uint64_t received, std::uint64_t expected) {
            if (auto alive = self.lock())
                (*alive)->prv_OnProgress(received, expected);
        });
    if (!_transfer)
    {
        _file.reset();
        prv_Fail(_("The update's address is not a web address."));
        return;
    }
    _ui.ShowDownloadProgress(0);
}

void UpdateDownload::prv_OnProgress(std::uint64_t received, std::uint64_t expected)
{
    // Without an announced size the progress stays at 0 until the end.
    if (_state != State::Downloading || expected == 0)
        return;
    // Multiplied before the division to keep the fraction: 333 of 1000 gives 33. The cap holds the
    // result at 100 when more arrives than was announced.
    const int percent = static_cast<int>(std::min<std::uint64_t>(received, expected) * 100 / expected);
    if (percent == _lastPercent)
        return;
    _lastPercent = percent;
    // The ui answers false to stop the download. The state changes only when prv_OnDone receives
    // the cancelled result.
    if (!_ui.ShowDownloadProgress(percent))
        _transfer->Cancel();
}

void UpdateDownload::prv_OnDone(const srd::net::HttpResult& result)
{
    _ui.EndDownloadProgress();
    // A cancelled download is not a failure, so the ui gets no message.
    if (result.state == srd::net::HttpState::Cancelled)
    {
        _file.reset();
        _state = State::Cancelled;
        wxLogStatus("UpdateDownload::prv_OnDone download cancelled");
        return;
    }
    if (result.state != srd::net::HttpState::Completed)
    {
        _file.reset();
        wxLogError("Download failed: %s", result.errorDescription);
        prv_Fail(wxString::Format(_("The update could not be downloaded: %s"), result.errorDescription));
        return;
    }
    // Readable by everyone, executable by no one: the program never starts
    // it. Set before the check reads it: a copy being written is readable by
    // no one.
    ::chmod(_partialPath.fn_str(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH);
    if (!prv_Verify())
    {
        _file.reset();
        prv_Fail(_("The downloaded update does not match its checksum and was deleted."));
        return;
    }
    // Copied now, because the messages and _savedPath need it after _file is reset.
    const wxString target = _file->GetTarget();
    if (!_file->Commit())
    {
        // Built before the reset, while _file can still give its error.
        const FileFailure failure(target, _file->GetError());
        _file.reset();
        wxLogError("Failed to rename %s to %s", _partialPath, target);
        prv_Fail(_("The downloaded update could not be saved.") + "\n" + target + "\n\n" + failure.Sentence());
        return;
    }
    _file.reset();
    _savedPath = target;
    _state = State::Saved;
    wxLogStatus("UpdateDownload::prv_OnDone saved the update as %s", target);
    _ui.ShowDownloadSaved(target);
}

// An offer without a checksum passes with a warning in the log. Otherwise the digest of the
// temporary file must equal the offered one, and an empty digest counts as a mismatch.
bool UpdateDownload::prv_Verify()
{
    // The comparison is exact, so capitals and blanks around the offered hex text are evened out
    // first.
    wxString expected = _offer.sha256.Lower();
    expected.Trim(false).Trim(true);
    if (expected.empty())
    {
        wxLogWarning("UpdateDownload::prv_Verify the service gave no checksum for %s", _offer.downloadUrl);
        return true;
    }
    const std::string actual = srd::net::Sha256::OfFile(std::string(_partialPath.fn_str()));
    if (actual.empty() || wxString(actual) != expected)
    {
        wxLogError("UpdateDownload::prv_Verify checksum mismatch for %s", _offer.downloadUrl);
        return false;
    }
    return true;
}

// For "app.tar.gz" the toolkit splits off only ".gz"; moving ".tar" across as well makes the
// second candidate "app-1.tar.gz" rather than "app.tar-1.gz".
wxString UpdateDownload::prv_UniqueTarget() const
{
    const wxFileName name(ChooseFileName(_offer));
    wxString base = name.GetName();
    wxString extension = name.HasExt() ? "." + name.GetExt() : wxString();
    // A number goes before the whole of a compressed archive's extension.
    if (base.Lower().EndsWith(".tar"))
    {
        extension = base.Right(4) + extension;
        base.RemoveLast(4);
    }
    // Tries the plain name, then -1 to -99; when all are taken, the empty result makes Start fail.
    for (int n = 0; n < 100; ++n)
    {
        const wxString candidate = _folder + wxFILE_SEP_PATH + base +
                                   (n == 0 ? wxString() : wxString::Format("-%d", n)) + extension;
        if (!wxFileName::Exists(candidate))
            return candidate;
    }
    return wxString();
}

void UpdateDownload::prv_Fail(const wxString& message)
{
    // Set before the call, so the object already counts as failed while the ui shows the message.
    _state = State::Failed;
    _ui.ShowDownloadFailed(message);
}
