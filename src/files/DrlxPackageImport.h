#pragma once
// Replaces the open production by a parsed production document through a
// production swap: each member of the document is read by the data class
// that owns its JSON form into the fresh production, in an order that lets
// later members refer to earlier ones (the subsets' forms and groups need the
// performers), and the fresh production takes the open one's place only once
// all is read.

#include "core/ImportNotes.h"
#include "files/WeightedProgress.h"
#include "sets/DrillSetListSingleton.h"

#include <rapidjson/document.h>
#include <wx/string.h>

#include <vector>

class ProductionInfo;

class DrlxPackageImport
{
public:
    // Shares the reader's progress (its steps 3 to 12).
    DrlxPackageImport(ProductionInfo& show, WeightedProgress& progress);

    // False when cancelled; the open production then stays as it was, as it
    // does when the import throws. A document whose performers cannot be
    // told apart from their positions is refused with a std::runtime_error
    // that says why.
    bool Import(const rapidjson::Value& document, const wxString& path);
    // What the import left out, defaulted or repaired: empty for a sound
    // package.
    const ImportNotes& GetNotes() const { return _notes; }
    // The subsets the package gave no whole printed page, to be fitted once
    // the production is in place (the notes say so).
    const std::vector<DrillSetListSingleton::UnplacedPage>& GetUnplacedPages() const { return _unplacedPages; }

private:
    // Throws when the positions cannot be matched to their performers and
    // sets as the document lists them.
    static void prv_CheckPairing(const rapidjson::Value& document);
    bool prv_ImportInto(ProductionInfo& show, const rapidjson::Value& document, const wxString& path);
    void prv_LogShape(const rapidjson::Value& document) const;
    bool prv_ImportPerformers(const rapidjson::Value& document);
    // Completes the fresh production before it takes the open one's place.
    static void prv_Complete(ProductionInfo& show);
    // Moves to its start once it is in place.
    static void prv_Show();

    // Keeps the pages without a page of their own and tells of them.
    void prv_NoteUnplacedPages(std::vector<DrillSetListSingleton::UnplacedPage> pages);

    ProductionInfo& _show;
    WeightedProgress& _progress;
    ImportNotes _notes;
    std::vector<DrillSetListSingleton::UnplacedPage> _unplacedPages;
};
