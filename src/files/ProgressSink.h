#pragma once
// Where a long file operation (package export and import) shows how far it
// got and learns that the user cancelled: the progress dialog in the program,
// a recording double in tests. The operation never waits on a window.

#include <wx/string.h>

#include <functional>
#include <memory>

class wxWindow;

class ProgressSink
{
public:
    virtual ~ProgressSink() = default;

    // Shows the value (0 to 1000) and the message; false once the user has
    // cancelled (and every time after that).
    virtual bool Update(int value, const wxString& message) = 0;
    // Lets the interface handle its pending events once.
    virtual void Yield() {}
    // Takes the display away; later updates are ignored.
    virtual void Close() {}

    // The progress display of the program: the toolkit's progress dialog,
    // unless a test replaced it.
    using Factory = std::function<std::unique_ptr<ProgressSink>(const wxString& title)>;
    static std::unique_ptr<ProgressSink> Create(wxWindow* parent, const wxString& title);
    // Replaces the display; returns the previous factory. An empty factory
    // puts the dialog back.
    static Factory SetFactory(Factory factory);
};
