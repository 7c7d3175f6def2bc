#pragma once
// Writes the JSON drill package (".drlx"): a zip holding "manifest.json" and
// the production document "productions/<title>.json" for a range of sets.
// The document is built in memory from the data classes' JSON forms, all but
// the performers' positions, which are built one performer at a time as the
// document is written into the package's entry; the entry compresses on a
// thread of its own meanwhile. The package is written beside its target and renamed over it only once it is
// complete, so a cancel or a failure leaves the previous package in place.

#include "files/WeightedProgress.h"

#include "files/ZipEntryPipe.h"

#include <rapidjson/document.h>
#include <rapidjson/writer.h>
#include <wx/string.h>

#include <string>
#include <string_view>
#include <vector>

class ProductionInfo;

class DrlxPackageWriter
{
public:
    enum class Result
    {
        Written,
        Cancelled,
        Failed
    };

    // The weights of the writer's steps (they add up to 1000).
    static const std::vector<int>& GetWeights();

    DrlxPackageWriter(const ProductionInfo& show, ProgressSink& sink);

    // Writes sets first..last (from 1, both included) to the path, which
    // gets the extension ".drlx" unless it has it (in any case).
    Result Write(const wxString& path, int first, int last);
    // Why the last Write failed, in the user's words ("There is no space
    // left on the disk.").
    const wxString& GetError() const { return _error; }

    // The manifest for a package whose first set follows setOffset sets.
    void EmitDrlxManifest(rapidjson::Document& manifest, rapidjson::MemoryPoolAllocator<>& allocator,
                          int setOffset) const;
    // "productions/" + the title + ".json". Characters that would make the
    // entry a path of its own (separators, a leading dot, control
    // characters) are replaced, so no package names a place outside itself.
    static wxString GetDrlxProductionPath(const wxString& title);

private:
    // The production document of sets first..last without the performers'
    // positions ("positionData" an empty array in their place); false when
    // cancelled.
    bool prv_BuildDocument(rapidjson::Document& document, const wxString& packagePath, int first, int last);
    // False when cancelled; a failure is thrown.
    bool prv_WriteZip(const wxString& path, std::string_view manifest, const wxString& entryName,
                      const rapidjson::Document& production, int first, int last);
    // Writes the document built without positions into the entry, each
    // performer's positions built as they are written; false when cancelled.
    bool prv_WriteEntry(class wxOutputStream& entry, const rapidjson::Document& production, int first, int last);
    bool prv_WritePositions(rapidjson::Writer<ZipEntryPipe>& writer, int start, int first, int last);
    // Writes one value; a value JSON cannot express (a NaN) fails the write.
    static void prv_WriteValue(const rapidjson::Value& value, rapidjson::Writer<ZipEntryPipe>& writer);

    const ProductionInfo& _show;
    WeightedProgress _progress;
    wxString _error;
};
