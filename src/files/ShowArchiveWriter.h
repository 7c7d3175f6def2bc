#pragma once
// Writes a shared show archive (".Stridera"): a zip whose entry names are
// paths relative to the user's content folder ("Drills/...", "Canvases/...",
// "Props/...", "Flags/...", "Drums/...", "Music/...", "Uniforms/..."). The
// first file added under a name wins. While the archive is written, the
// document's paths are pointed at the archive's entries so that the drill
// and show files inside refer to them; every such change is remembered and
// can be put back. The archive is written beside its target and renamed
// over it only when complete.

#include <wx/string.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class Performer;
class ProductionInfo;
class AtomicFileOutputStream;
class Uniform;
class wxFileName;
class wxZipOutputStream;

class ShowArchiveWriter
{
public:
    explicit ShowArchiveWriter(const wxString& archivePath);
    // Discards an archive that was not committed.
    ~ShowArchiveWriter();

    // The archive's path: ".Stridera" appended unless the extension is
    // exactly "Stridera".
    static wxString ArchivePathFor(const wxString& chosen);

    bool IsOk() const;
    // Adds the bytes of the file, or the bytes, under the entry name; false
    // when the name is taken or the file cannot be read.
    bool AddFile(const wxString& file, const wxString& entryName);
    bool AddBytes(const std::string& bytes, const wxString& entryName);
    bool HasEntry(const wxString& entryName) const { return _names.count(entryName) > 0; }
    const std::set<wxString>& GetEntryNames() const { return _names; }

    // The canvas texture and the canvas file, which is the field scene
    // written once its texture path names the texture's entry. The field
    // path is pointed at the canvas entry only with rewriteFieldPath (a
    // drill goes along).
    void AddCanvas(const wxString& texturePath, bool rewriteFieldPath);
    // The texture images of the prop the performer carries; a picture whose
    // file name another picture took is stored under a name of its own.
    void AddProp(const Performer& performer);
    // Every performer's prop.
    void AddProps();
    // The package of the flag of that name, under its path in the content
    // folder, when the flag is loaded in full.
    void AddFlag(const wxString& name);
    // The flags the guard's performers name are loaded; then every flag
    // loaded in full goes in, also one that no performer uses.
    void AddFlags();
    // The package of the drum set of that name, as AddFlag; a name that
    // names no drum set is logged.
    void AddDrumSet(const wxString& name);
    // The drum sets the drummers name are loaded; then every drum set
    // loaded in full goes in.
    void AddDrumSets();
    // The music file; the timeline is pointed at it with rewrite.
    void AddMusic(const wxString& musicPath, bool rewrite);
    // The uniform's package, written beside its profile (where it stays) and
    // added as "Uniforms/<model>/<profile name>.uniform"; false when it
    // cannot be written or the name is taken.
    bool AddUniform(const wxString& model, const Uniform& uniform);
    // The package of every uniform the model's performers wear, loaded when
    // it is not yet.
    void AddUniforms(const wxString& model);
    // The current drill as "Drills/<its file name>".
    bool AddDrill(ProductionInfo& show);
    // The show information as "Drills/<showFileName>".
    bool AddShow(const ProductionInfo& show, const wxString& showFileName);
    // Points the show's file, and the one each of its productions names, at
    // "Drills/<showFileName>", where the archive keeps it.
    void PointShowAt(ProductionInfo& show, const wxString& showFileName);

    // Closes the zip and puts the archive in place; false when anything
    // could not be written (the target is then left as it was).
    bool Commit();
    // Puts back every document path this writer changed, newest first.
    void RestorePaths();
    // The document whose paths were changed has gone (a drill was opened
    // in its place): nothing of it is put back.
    void ForgetPaths() { _restore.clear(); }

private:
    // An equipment package under its path relative to the content folder.
    bool prv_AddPackage(const wxFileName& package);
    void prv_Remember(std::function<void()> restore);

    wxString _path;
    std::unique_ptr<AtomicFileOutputStream> _file;
    std::unique_ptr<wxZipOutputStream> _zip;
    std::set<wxString> _names;
    // The prop pictures stored, by entry name: a second picture of the same
    // file name gets an entry of its own.
    std::map<wxString, wxString> _pictures;
    std::vector<std::function<void()>> _restore;
    bool _failed = false;
    bool _committed = false;
};
