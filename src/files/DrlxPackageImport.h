#pragma once
// Replaces the open production by a parsed production document: everything is
// reset, then each member of the document is read by the data class that owns
// its JSON form, in an order that lets later members refer to earlier ones
// (the subsets' forms and groups need the performers).

#include "files/WeightedProgress.h"

#include <rapidjson/document.h>
#include <wx/string.h>

class ProductionInfo;

class DrlxPackageImport
{
public:
    // Shares the reader's progress (its steps 3 to 12).
    DrlxPackageImport(ProductionInfo& show, WeightedProgress& progress);

    // False when cancelled; the document is then half imported and the
    // caller replaces it by a new drill.
    bool Import(const rapidjson::Value& document, const wxString& path);

private:
    void prv_Reset();
    void prv_LogShape(const rapidjson::Value& document) const;
    bool prv_ImportPerformers(const rapidjson::Value& document);
    void prv_Finish();

    ProductionInfo& _show;
    WeightedProgress& _progress;
};
