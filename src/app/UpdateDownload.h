#pragma once
// Downloads an offered update into the user's downloads folder. The file is
// written under a temporary name beside a final name that no file had when
// the download started, checked against the checksum the service gave (when
// it gave one), then flushed to the disk and given its final name
// (AtomicFile). It is never started: the user is told where
// it is.

#include <wx/string.h>

#include <memory>

#include "app/ServiceReply.h"
#include "core/AtomicFile.h"
#include "platform/HttpClient.h"

class WebServiceUi;

class UpdateDownload
{
public:
    enum class State
    {
        Idle,
        Downloading,
        Saved,
        Failed,
        Cancelled
    };

    UpdateDownload(srd::net::HttpClient& http, WebServiceUi& ui, const UpdateResponse& offer,
                   const wxString& folder, const srd::net::HttpOptions& options);
    ~UpdateDownload();

    void Start();
    bool IsRunning() const { return _state == State::Downloading; }
    State GetState() const { return _state; }
    // Where the update was saved (after State::Saved).
    const wxString& GetSavedPath() const { return _savedPath; }

    // The user's downloads folder; with STRIDERA_HOME set, its "Downloads"
    // sub-folder.
    static wxString GetDefaultDownloadsDir();
    // A plain file name for the download: the service's file name, else the
    // last part of the address, when either is a safe name; else
    // "Stridera_Update".
    static wxString ChooseFileName(const UpdateResponse& offer);

private:
    void prv_OnProgress(std::uint64_t received, std::uint64_t expected);
    void prv_OnDone(const srd::net::HttpResult& result);
    void prv_Fail(const wxString& message);
    bool prv_Verify();
    wxString prv_UniqueTarget() const;

    srd::net::HttpClient& _http;
    WebServiceUi& _ui;
    UpdateResponse _offer;
    wxString _folder;
    srd::net::HttpOptions _options;
    State _state = State::Idle;
    // The download's file until it is put in place; the transfer writes
    // its temporary file (_partialPath).
    std::unique_ptr<AtomicFile> _file;
    wxString _partialPath;
    wxString _savedPath;
    int _lastPercent = -1;
    std::shared_ptr<srd::net::HttpTransfer> _transfer;
    // Replies that arrive after the download object is gone find this
    // expired and do nothing.
    std::shared_ptr<UpdateDownload*> _self;
};
