/*
 * Collects warnings from nested readers and says where each arose. Open collections and places
 * form two stacks linked through _outer, so objects of each kind must be destroyed in the reverse
 * order of their making.
 */
#include "core/ImportNotes.h"

#include <wx/intl.h>
#include <wx/log.h>

namespace
{
// Reading happens on the interface thread, one file at a time.
ImportNotes* openNotes = nullptr;
const ImportNotes::Place* innermost = nullptr;
} // namespace

ImportNotes::Place::Place(const char* what, int number)
    : _what(what), _number(number), _outer(innermost), _open(openNotes != nullptr)
{
    // Remembered so that the destructor undoes just what was done here. The text of what is kept
    // as a pointer and must outlive the place.
    if (_open)
        innermost = this;
}

ImportNotes::Place::Place(const char* what, std::string name)
    : _what(what), _outer(innermost), _open(openNotes != nullptr)
{
    if (!_open)
        return;
    _name = std::move(name);
    _named = true;
    innermost = this;
}

ImportNotes::Place::~Place()
{
    if (_open)
        innermost = _outer;
}

wxString ImportNotes::Place::Describe() const
{
    const wxString what = wxGetTranslation(_what);
    const wxString here = _named ? wxString::Format(what, wxString::FromUTF8(_name)) : wxString::Format(what, _number);
    // Outer places come first, joined by commas.
    return _outer ? _outer->Describe() + ", " + here : here;
}

ImportNotes::ImportNotes() : _outer(openNotes)
{
    openNotes = this;
}

ImportNotes::~ImportNotes()
{
    openNotes = _outer;
}

void ImportNotes::Add(const wxString& note)
{
    const wxString text = innermost ? innermost->Describe() + ": " + note : note;
    // Passed as an argument so that a percent sign in the note is not read as a format.
    wxLogWarning("%s", text);
    if (openNotes)
        openNotes->_notes.push_back(text);
}

wxString ImportNotes::Describe() const
{
    wxString text;
    for (std::size_t i = 0; i < _notes.size() && i < kShown; ++i)
        text += "- " + _notes[i] + "\n";
    if (_notes.size() > kShown)
        text += wxString::Format(_("and %zu more."), _notes.size() - kShown) + "\n";
    return text;
}
