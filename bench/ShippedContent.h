#pragma once
// The shipped uniforms, drum sets and flags in a content folder of the
// benchmark's own, copied from the resource folder (the working folder, see
// BenchResources.h) as the program's start copies them.

#include "BenchTempFolder.h"
#include "app/ContentMigration.h"

#include <wx/arrstr.h>
#include <wx/filefn.h>
#include <wx/utils.h>

namespace benchsupport
{
inline void UseShippedContent()
{
    wxSetEnv("STRIDERA_HOME", BenchTempFolder::Path());
    wxArrayString roots;
    roots.Add(wxGetCwd() + wxFILE_SEP_PATH);
    ContentMigration::Run(roots);
}
} // namespace benchsupport
