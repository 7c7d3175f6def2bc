#pragma once
// The production written aside now and then, so that a run that ends without
// closing (a crash, a killed process, a power cut) can be picked up at the
// next start. The copy goes to a file of its own in the user's Drills folder
// through the drill writer, which replaces the old copy only once the new one
// is complete; the user's own file, its name and its saved mark are never
// touched. Edits are kept whichever window has the focus: a user who switches
// to another program right after an edit still has them after a crash. While
// playback runs nothing is written (a write would stall the animation); the
// tick says so and the write follows as soon as playback stops. So that a
// crash during playback loses nothing made before it, the copy is brought up
// to date as playback starts when an edit came after it. When the copy
// cannot be written (a full disk, a folder that cannot be written) the user
// is told once, and once more when it works again; in between, IsFailing
// lets the window keep saying so, until it works or the user saves.
//
// An open equipment editor's unsaved edits are kept the same way, beside
// the copy (EditorRecoveryCopy), whether or not the production changed.

#include <wx/string.h>

#include <functional>
#include <optional>
#include <vector>

class Autosave
{
public:
    // What a tick finds the program doing.
    struct State
    {
        bool playing = false;
        // Nothing changed since the production was last saved or opened.
        bool saved = true;
        // The document's change count (UndoSingleton::GetChangeCount).
        unsigned long changes = 0;
    };

    enum class Outcome
    {
        Written,
        // Nothing to write now; the next tick tries again.
        Revoked,
        // Something waits to be written once playback stops: the caller
        // ticks again soon rather than a period later.
        Deferred,
        Failed
    };

    // What an open editor with unsaved changes gives a tick: its tool, the
    // edited item's name, and the writer that fills the recovery folder.
    struct EditorEdits
    {
        int tool = 0;
        wxString item;
        std::function<bool(const wxString& folder)> write;
    };

    // Writes the production to the path; false when it was not written.
    using Writer = std::function<bool(const wxString& path)>;
    // Shows the user a notice that asks for nothing (playback goes on).
    using Notice = std::function<void(const wxString& message)>;

    Autosave(const wxString& path, Writer write, Notice notice = Notice());

    // One tick of the timer: writes when something changed, nothing plays
    // and no write or hold is under way.
    Outcome Tick(const State& state);
    // Playback is about to start and will hold the ticks back: writes the
    // copy now when a change came after the last one written (or none was).
    Outcome BeforePlayback(const State& state);
    // One tick for the open editor: its edits are written beside the copy
    // when nothing plays and no hold is under way.
    // Without edits (no editor, or nothing unsaved) the copy of earlier
    // edits goes.
    Outcome TickEditor(const State& state, const EditorEdits* edits);
    // The editor's edits were saved or dropped with its close.
    void RemoveEditorCopy() const;

    // While a hold lives, ticks write nothing: the loaders' wait for the
    // camera lets timer events run in the middle of putting a production in
    // place.
    class Hold
    {
    public:
        explicit Hold(Autosave* autosave);
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        Autosave* _autosave;
    };

    bool IsHeld() const { return _holds > 0; }
    // The last write of the copy or of the editor's edits failed.
    bool IsFailing() const { return _failing || _editorFailing; }
    // The user saved the production: its work is on disk, so a failing copy
    // of it no longer counts as failing until a write fails again (and is
    // told again). The editor's edits are not in the drill and stay as
    // they are.
    void ProductionSaved() { _failing = false; }

    const wxString& GetPath() const { return _path; }
    bool Exists() const;
    // Deletes the copy and the editor's edits beside it, and those of other
    // runs this run took over (a completed close has nothing to recover).
    void Remove() const;

    // The copies beside this one that runs started beside another run left
    // ("__autoSave-<process id>.tmp") and that no running copy of this
    // program writes any more: its process ended, or its id now belongs to
    // another program or to this run. Sorted by name.
    std::vector<wxString> FindOrphans() const;
    // The same for the copies beside which such runs left an editor's
    // edits (with or without the production's copy).
    std::vector<wxString> FindOrphanEditorCopies() const;
    // Makes another run's copy this run's to delete with its own (once it
    // was offered to the user).
    void Adopt(const wxString& path);

private:
    void prv_Tell(const wxString& message) const;
    // Writes the production's copy, making its folder when missing.
    Outcome prv_Write(const State& state);
    // A write's outcome told as the user needs it: the first failure, and
    // the first success after failures, of the kind the flag follows.
    Outcome prv_Report(bool written, bool& failing, const wxString& failure, const wxString& recovered);
    std::vector<wxString> prv_FindOrphans(const wxString& pattern, int flags, const wxString& suffix) const;

    wxString _path;
    Writer _write;
    Notice _notice;
    std::vector<wxString> _adopted;
    int _holds = 0;
    // The change count the copy on disk holds; none before the first write.
    std::optional<unsigned long> _writtenChanges;
    // The last write failed and the user was told so.
    bool _failing = false;
    bool _editorFailing = false;
};
