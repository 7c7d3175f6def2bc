#pragma once
// The people of one ensemble file, musicians and guard apart, each grouped by
// instrument (exact text) in file order. The new-drill wizard creates
// performers section by section from them.

#include "performers/PerformerMetadata.h"

#include <rapidjson/document.h>
#include <wx/string.h>

#include <map>
#include <vector>

class PerformerMetadataList
{
public:
    using Entries = std::vector<PerformerMetadata>;
    using ByInstrument = std::map<wxString, Entries>;

    // Ensembles larger than this are refused where performers are made from
    // them: a file may name any number, no band has so many members.
    static constexpr size_t kMaxPeople = 10000;

    // Takes the entries of the document's "performers" array; false, with a
    // message to the user, when there is no such array (the list is kept).
    bool ParseRapid(const rapidjson::Value& document);
    // The musicians of the instrument, else its guard members; null when
    // neither has it.
    const Entries* GetMetadataForInstrument(const wxString& instrument) const;
    const ByInstrument& GetMusicians() const { return _musicians; }
    const ByInstrument& GetGuards() const { return _guards; }
    bool IsEmpty() const { return _musicians.empty() && _guards.empty(); }
    // The people of every group, musicians and guard.
    size_t CountPeople() const;
    void Log() const;

private:
    ByInstrument _musicians;
    ByInstrument _guards;
};

// The musicians' groups (true) or the guard's (false), by instrument.
inline const PerformerMetadataList::ByInstrument& GetEnsembleGroupMap(const PerformerMetadataList& list,
                                                                      bool musicians)
{
    return musicians ? list.GetMusicians() : list.GetGuards();
}
