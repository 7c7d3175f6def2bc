#pragma once
// What a reader of outside data dropped, defaulted or repaired, gathered so
// that the user hears of all of it in one message instead of a plain
// "imported successfully".
//
// The reader of a whole file keeps an ImportNotes open while it reads; the
// data classes' readers add to it through Add, which only logs while no
// collection is open (a reader used on its own). A Place names where the
// notes added while it lives were found (the performer, its set), and costs
// nothing until a note is added.
#include <wx/string.h>

#include <cstddef>
#include <string>
#include <vector>

class ImportNotes
{
public:
    // The notes a message shows; the rest are counted.
    static constexpr std::size_t kShown = 20;

    class Place
    {
    public:
        // "what" is a translatable format with one %d or %s.
        Place(const char* what, int number);
        Place(const char* what, std::string name);
        ~Place();
        Place(const Place&) = delete;
        Place& operator=(const Place&) = delete;

        wxString Describe() const;

    private:
        const char* _what;
        int _number = 0;
        std::string _name;
        bool _named = false;
        const Place* _outer;
        bool _open;
    };

    // Becomes the open collection until it is destroyed.
    ImportNotes();
    ~ImportNotes();
    ImportNotes(const ImportNotes&) = delete;
    ImportNotes& operator=(const ImportNotes&) = delete;

    // Logs the note as a warning, prefixed with the places open, and adds it
    // to the open collection, if there is one.
    static void Add(const wxString& note);

    bool IsEmpty() const { return _notes.empty(); }
    const std::vector<wxString>& GetNotes() const { return _notes; }
    // The notes, one a line, at most kShown, then how many more there are.
    wxString Describe() const;

private:
    std::vector<wxString> _notes;
    ImportNotes* _outer;
};
