#include "frame/Autosave.h"

#include "files/ProductionFiles.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <utility>

Autosave::Autosave(const wxString& path, Writer write) : _path(path), _write(std::move(write))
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
        return Outcome::Failed;
    }
    wxLogStatus("Saved.");
    return Outcome::Written;
}

bool Autosave::Exists() const
{
    return wxFileExists(_path);
}

void Autosave::Remove() const
{
    ProductionFiles::RemoveAutosaveCopy(_path);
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
