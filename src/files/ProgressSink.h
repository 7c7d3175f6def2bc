#pragma once
// Where a long file operation (package export and import) shows how far it
// got and learns that the user cancelled: the progress dialog in the program,
// a recording double in tests. The operation never waits on a window.

#include <wx/string.h>

#include <memory>

class wxWindow;

class ProgressSink
{
public:
    virtual ~ProgressSink() = default;

    // Shows the value (0 to 1000) and the message; false once the user has
    // cancelled (and every time after that).
    virtual bool Update(int value, const wxString& message) = 0;
    // Takes back a cancellation the user did not confirm: later updates go
    // on as before.
    virtual void Resume() {}
    // Lets the interface handle its pending events once.
    virtual void Yield() {}
    // Takes the display away; later updates are ignored.
    virtual void Close() {}

    // Opens the progress displays of the program: the toolkit's progress
    // dialog, unless a test installed a double (SeamSlot<ProgressSink::Factory>).
    class Factory
    {
    public:
        virtual ~Factory() = default;
        virtual std::unique_ptr<ProgressSink> Open(wxWindow* parent, const wxString& title);
        static std::unique_ptr<Factory> MakeDefault() { return std::make_unique<Factory>(); }
    };
};
