#pragma once
// Where the user's content and the program's resources live.

#include <wx/string.h>

namespace srd::misc
{
// The user's documents folder. When STRIDERA_HOME is set, its "Documents"
// sub-folder stands in for it, so tests and trial runs never touch the real
// user's files.
wxString GetUserDocumentsDir(bool withSeparator = false);

// The content folder: "Stridera" in the user's documents folder, created when
// missing and remembered for the rest of the run. When it cannot be created,
// the plain documents folder is returned and the next call tries again.
wxString GetSrdDocumentsDir(bool withSeparator = false);

// The folder of the executable: the resource folders (bitmaps, data, Fonts)
// are installed beside it.
wxString GetResourcesDir(bool withSeparator = false);
} // namespace srd::misc
