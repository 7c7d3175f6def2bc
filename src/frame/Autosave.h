#pragma once
// The production written aside now and then, so that a run that ends without
// closing (a crash, a killed process, a power cut) can be picked up at the
// next start. The copy goes to a file of its own in the user's Drills folder
// through the drill writer, which replaces the old copy only once the new one
// is complete; the user's own file, its name and its saved mark are never
// touched. When the copy cannot be written (a full disk, a folder that cannot
// be written) the user is told once, and once more when it works again.

#include <wx/string.h>

#include <functional>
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
        // The main window has the focus.
        bool active = false;
    };

    enum class Outcome
    {
        Written,
        // Nothing to write now; the next tick tries again.
        Revoked,
        Failed
    };

    // Writes the production to the path; false when it was not written.
    using Writer = std::function<bool(const wxString& path)>;
    // Shows the user a notice that asks for nothing (playback goes on).
    using Notice = std::function<void(const wxString& message)>;

    Autosave(const wxString& path, Writer write, Notice notice = Notice());

    // One tick of the timer: writes when something changed, nothing plays,
    // the window is in use and no write or hold is under way.
    Outcome Tick(const State& state);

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

    const wxString& GetPath() const { return _path; }
    bool Exists() const;
    // Deletes the copy, and the copies of other runs this run took over (a
    // completed close has nothing to recover).
    void Remove() const;

    // The copies beside this one that runs started beside another run left
    // ("__autoSave-<process id>.tmp") and that no running copy of this
    // program writes any more: its process ended, or its id now belongs to
    // another program or to this run. Sorted by name.
    std::vector<wxString> FindOrphans() const;
    // Makes another run's copy this run's to delete with its own (once it
    // was offered to the user).
    void Adopt(const wxString& path);

private:
    void prv_Tell(const wxString& message) const;

    wxString _path;
    Writer _write;
    Notice _notice;
    std::vector<wxString> _adopted;
    int _holds = 0;
    // The last write failed and the user was told so.
    bool _failing = false;
};
