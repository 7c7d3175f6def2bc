/*
 * Tracks whether the store was changed and writes it only then. Each overridden change runs the
 * toolkit's version and passes the result through prv_Changed, which sets the flag that Flush
 * tests and clears. A new kind of change must take the same route, or Flush will skip it.
 */
#include "app/AtomicFileConfig.h"

#include "app/AtomicFileOutputStream.h"

AtomicFileConfig::AtomicFileConfig(const wxString& appName, const wxString& path)
    : wxFileConfig(appName, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE, wxConvUTF8), _path(path)
{
    // The toolkit's store would write itself through its own Flush once
    // this store is gone.
    DisableAutoSave();
}

AtomicFileConfig::~AtomicFileConfig()
{
    // Runs while the base store still holds its entries; a failure here goes unreported.
    Flush();
}

bool AtomicFileConfig::Flush(bool)
{
    if (!_changed || _path.empty())
        return true;
    AtomicFileOutputStream file(_path);
    // Commit is reached only after a complete Save, and any failure leaves the flag set, so a
    // later Flush tries again.
    if (!file.IsOk() || !Save(file, wxConvUTF8) || !file.Commit())
        return false;
    _changed = false;
    return true;
}

bool AtomicFileConfig::prv_Changed(bool changed)
{
    // An unsuccessful change never clears the mark of an earlier one that is still unwritten.
    _changed = _changed || changed;
    return changed;
}

bool AtomicFileConfig::RenameEntry(const wxString& oldName, const wxString& newName)
{
    return prv_Changed(wxFileConfig::RenameEntry(oldName, newName));
}

bool AtomicFileConfig::RenameGroup(const wxString& oldName, const wxString& newName)
{
    return prv_Changed(wxFileConfig::RenameGroup(oldName, newName));
}

bool AtomicFileConfig::DeleteEntry(const wxString& key, bool deleteGroupIfEmpty)
{
    return prv_Changed(wxFileConfig::DeleteEntry(key, deleteGroupIfEmpty));
}

bool AtomicFileConfig::DeleteGroup(const wxString& key)
{
    return prv_Changed(wxFileConfig::DeleteGroup(key));
}

bool AtomicFileConfig::DoWriteString(const wxString& key, const wxString& value)
{
    return prv_Changed(wxFileConfig::DoWriteString(key, value));
}

bool AtomicFileConfig::DoWriteLong(const wxString& key, long value)
{
    return prv_Changed(wxFileConfig::DoWriteLong(key, value));
}

#if wxUSE_BASE64
bool AtomicFileConfig::DoWriteBinary(const wxString& key, const wxMemoryBuffer& buffer)
{
    return prv_Changed(wxFileConfig::DoWriteBinary(key, buffer));
}
#endif
