#pragma once
// Unpacks a shared show archive (".Stridera") into the user's content folder:
// every entry goes to the same relative place, an existing file is replaced
// only when the overwrite question allows it, nested uniform packages are
// unpacked in turn and removed, folder entries make their folders, and the
// first drill file written is remembered for opening. The archive is outside input: entry names that are
// absolute or climb out of the content folder are refused, link entries are
// refused, nothing is written through a link that leads elsewhere, and entry
// count and sizes are bounded.

#include <wx/string.h>

#include "app/UserPrompts.h"

#include <functional>
#include <vector>

class wxZipInputStream;

class ShowArchiveImport
{
public:
    using Answer = UserPrompts::OverwriteAnswer;
    // Asked before an existing file is replaced; the program passes the
    // prompts' overwrite question (UserPrompts::AskOverwrite).
    using OverwriteQuestion = std::function<Answer(const wxString& target)>;

    static constexpr int kMaxEntries = 10000;
    static constexpr unsigned long long kMaxEntryBytes = 1ull << 31;
    static constexpr unsigned long long kMaxTotalBytes = 1ull << 33;

    ShowArchiveImport(const wxString& contentFolder, OverwriteQuestion question);

    // True when the archive could be opened and every entry read and
    // written, those the user chose to keep and those refused for leading
    // outside the content folder aside: a link entry, or one that could not
    // be written, makes the import incomplete.
    bool Import(const wxString& archive, bool askOverwrite);

    // The first drill file written, or empty.
    const wxString& GetDrill() const { return _drill; }
    const std::vector<wxString>& GetWritten() const { return _written; }
    // Entry names refused because they would lead outside the content folder.
    const std::vector<wxString>& GetRefused() const { return _refused; }

    // The target of an entry name inside the folder, or empty when the name
    // is absolute, names a drive, or has an empty, "." or ".." component.
    static wxString TargetOf(const wxString& folder, const wxString& entryName);

private:
    bool prv_Import(const wxString& archive, bool& askOverwrite, int depth);
    // False when the entry could not be read (the import stops).
    bool prv_Extract(wxZipInputStream& zip, const wxString& target, bool& written);
    bool prv_MayWrite(const wxString& target, bool& askOverwrite);
    bool prv_InsideContent(const wxString& folder) const;
    // Makes the folder of a folder entry, unless it exists, with the
    // entry's permission bits.
    void prv_MakeFolder(const wxString& target, int mode);
    // An entry was not written: the import is incomplete.
    void prv_Fail();

    wxString _contentFolder;
    OverwriteQuestion _question;
    wxString _drill;
    std::vector<wxString> _written;
    std::vector<wxString> _refused;
    unsigned long long _totalBytes = 0;
    bool _complete = true;
    // The user answered Yes (or Yes to all) to replacing the current entry.
    bool _answeredYes = false;
};
