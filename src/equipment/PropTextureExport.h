#pragma once
// Copies the picture files of props into a zip being written (a show
// archive), under "Props/<file name>", and points the props' faces at those
// entries so that a drill written into the same archive afterwards refers to
// them. A file several faces or props share is stored once; a different file
// whose name is taken gets a name of its own ("name(1).png"), so that each
// prop keeps its own picture. Only pictures the faces show are stored, read
// once and stored only when they are still pictures; other faces (a file
// missing, or not a picture) keep their paths.
// The caller keeps one set of entry names and one table of what each
// picture entry holds for the whole archive, and restores the props' paths
// when the archive is done.

#include <wx/string.h>

#include <map>
#include <set>

class Prop;
class PropMulti;
class wxZipOutputStream;

// Picture entry names and the file each holds.
using ZipEntrySources = std::map<wxString, wxString>;

// False only when the zip could not be written (a file that cannot be read
// is left out).
bool ExportPropTexturesToZip(Prop& prop, wxZipOutputStream& zip, std::set<wxString>& names,
                             ZipEntrySources& sources);
// Every prop of the multi prop in turn.
bool ExportPropMultiTexturesToZip(PropMulti& multi, wxZipOutputStream& zip, std::set<wxString>& names,
                                  ZipEntrySources& sources);
