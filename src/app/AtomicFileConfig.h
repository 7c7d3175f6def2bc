#pragma once
// A configuration store kept in a file (the toolkit's file store) that is
// written as every other file of the program: to a temporary file beside
// it, flushed, then renamed over it (AtomicFileOutputStream). The toolkit's
// own Flush removes the old file before it renames the new one into place,
// so that a crash in between would lose the store. Changes are written by
// Flush and when the store is destroyed, as the toolkit's store does.

#include <wx/fileconf.h>

class AtomicFileConfig : public wxFileConfig
{
public:
    // The store of the application's name in the file, read and written in
    // UTF-8.
    AtomicFileConfig(const wxString& appName, const wxString& path);
    ~AtomicFileConfig() override;
    AtomicFileConfig(const AtomicFileConfig&) = delete;
    AtomicFileConfig& operator=(const AtomicFileConfig&) = delete;

    // Writes the store when anything changed since it was read or last
    // written; false when it could not be written (it stays changed).
    bool Flush(bool currentOnly = false) override;

    bool RenameEntry(const wxString& oldName, const wxString& newName) override;
    bool RenameGroup(const wxString& oldName, const wxString& newName) override;
    bool DeleteEntry(const wxString& key, bool deleteGroupIfEmpty = true) override;
    bool DeleteGroup(const wxString& key) override;

protected:
    bool DoWriteString(const wxString& key, const wxString& value) override;
    bool DoWriteLong(const wxString& key, long value) override;
#if wxUSE_BASE64
    bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& buffer) override;
#endif

private:
    bool prv_Changed(bool changed);

    wxString _path;
    bool _changed = false;
};
