#pragma once
// Why a file could not be written or read, in the words the user needs: the
// file and the error the system gave. A FileFailure::Watch collects the first
// failure that the file code below it notes on the same thread (AtomicFile
// notes each of its own), so that the command that started a save far above
// the writer can tell the user which file failed and why.

#include <wx/string.h>

class FileFailure
{
public:
    FileFailure() = default;
    FileFailure(const wxString& path, int error) : _path(path), _error(error) {}

    bool IsSet() const { return _error != 0; }
    const wxString& GetPath() const { return _path; }
    // The system's error number (errno); 0 when nothing failed.
    int GetError() const { return _error; }
    // The system's reason in plain words, without a full stop: "there is no
    // space left on the disk", "permission was denied"...
    wxString Reason() const;
    // The same as a sentence: "There is no space left on the disk."
    wxString Sentence() const;

    // Notes a failure for the innermost watch of this thread (none: nothing).
    static void Note(const wxString& path, int error);
    // Why the file cannot be opened for reading, as the system says when
    // asked again; no failure when it can.
    static FileFailure OfReading(const wxString& path);

    // Collects, while it lives, the first failure noted on this thread.
    class Watch;

    // The message of a failed save: what could not be saved, the file, and
    // why when known. "The drill could not be saved to" + path + reason.
    static wxString SaveMessage(const wxString& what, const wxString& target, const Watch& watch);

private:
    wxString _path;
    int _error = 0;
};

// Collects, while it lives, the first failure noted on this thread; watches
// nest, the innermost one collects (and passes it on to the outer one).
class FileFailure::Watch
{
public:
    // Whether what it collects is passed on to the outer watch when it
    // ends: a file the program writes beside the user's (a note of its
    // own) keeps its failure, which is not the user's file's.
    enum class Scope
    {
        kPassesOn,
        kKeepsOwn
    };
    explicit Watch(Scope scope = Scope::kPassesOn);
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    const FileFailure& Get() const { return _failure; }
    // The lines that tell the user why the target could not be written:
    // the file that failed when it is another (a file inside a uniform's
    // folder, say) and the reason. Empty when nothing was noted.
    wxString Explain(const wxString& target) const;

private:
    friend class FileFailure;
    FileFailure _failure;
    Watch* _outer = nullptr;
    Scope _scope;
};
