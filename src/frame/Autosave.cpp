#include "frame/Autosave.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/translation.h>

#include <utility>

Autosave::Autosave(const wxString& path, Writer write, Notice notice)
    : _path(path), _write(std::move(write)), _notice(std::move(notice))
{
}

Autosave::Outcome Autosave::Tick(const State& state)
{
    wxLogStatus("Auto Saving...");
    if (state.playing || state.saved || !state.active || _holds > 0)
    {
        wxLogStatus("Auto Save Revoked");
        return Outcome::Revoked;
    }
    // A write that lets events run (a progress report) must not start a
    // second one into the same file.
    const Hold writing(this);
    const wxString folder = wxFileName(_path).GetPath();
    if (!folder.empty() && !wxDirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    if (!_write(_path))
    {
        wxLogStatus("Auto Save Failed!");
        // Every minute would be too often to hear it: once, until it works.
        if (!_failing)
            prv_Tell(_("Autosave failed: a crash now loses your changes.\nSave your drill; you will be told when it works."));
        _failing = true;
        return Outcome::Failed;
    }
    wxLogStatus("Saved.");
    if (_failing)
        prv_Tell(_("Autosave works again: your changes are kept\nfor recovery after a crash."));
    _failing = false;
    return Outcome::Written;
}

void Autosave::prv_Tell(const wxString& message) const
{
    wxLogStatus("Autosave: told the user: %s", message);
    if (_notice)
        _notice(message);
}

bool Autosave::Exists() const
{
    return wxFileExists(_path);
}

void Autosave::Remove() const
{
    if (Exists())
        wxRemoveFile(_path);
}

Autosave::Hold::Hold(Autosave* autosave) : _autosave(autosave)
{
    if (_autosave)
        ++_autosave->_holds;
}

Autosave::Hold::~Hold()
{
    if (_autosave)
        --_autosave->_holds;
}
