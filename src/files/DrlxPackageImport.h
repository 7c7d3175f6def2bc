#pragma once
// Replaces the open production by a parsed production document through a
// production swap: each member of the document is read by the data class
// that owns its JSON form into the fresh production, in an order that lets
// later members refer to earlier ones (the subsets' forms and groups need the
// performers), and the fresh production takes the open one's place only once
// all is read.

#include "files/WeightedProgress.h"

#include <rapidjson/document.h>
#include <wx/string.h>

class ProductionInfo;

class DrlxPackageImport
{
public:
    // Shares the reader's progress (its steps 3 to 12).
    DrlxPackageImport(ProductionInfo& show, WeightedProgress& progress);

    // False when cancelled; the open production then stays as it was, as it
    // does when the import throws.
    bool Import(const rapidjson::Value& document, const wxString& path);

private:
    bool prv_ImportInto(ProductionInfo& show, const rapidjson::Value& document, const wxString& path);
    void prv_LogShape(const rapidjson::Value& document) const;
    bool prv_ImportPerformers(const rapidjson::Value& document);
    // Completes the fresh production before it takes the open one's place.
    static void prv_Complete(ProductionInfo& show);
    // Moves to its start once it is in place.
    static void prv_Show();

    ProductionInfo& _show;
    WeightedProgress& _progress;
};
