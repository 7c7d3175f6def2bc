#pragma once
// Opens a JSON drill package (a zip with "manifest.json" and the production
// document it names) or a plain production JSON file, and parses the
// production document on a worker thread while the interface shows progress
// and can cancel. The package is outside input: the manifest, the entries and
// the document are bounded in size, count and nesting, and nothing of the
// open production changes while it is read. The parsed document belongs to
// the reader.

#include "files/JsonDocumentText.h"
#include "files/JsonParseMemory.h"
#include "files/WeightedProgress.h"

#include <rapidjson/document.h>
#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <vector>

// The manifest's members that the reader takes (empty when not read).
struct DrlxManifestInfo
{
    wxString productionPath;
    wxString title;
    wxString performingGroup;
    wxString notes;
};

class DrlxPackageReader
{
public:
    enum class Result
    {
        Parsed,
        Cancelled,
        // The package or file could not be opened or is not a package of
        // this program (GetError says why).
        Failed,
        // The production document is not JSON the program can read.
        Unreadable
    };

    static constexpr std::size_t kMaxManifestBytes = 1 << 20;
    static constexpr std::size_t kMaxDocumentBytes = std::size_t(1) << 30;
    static constexpr int kMaxEntries = 10000;

    // The weights of the reader's and the import's steps.
    static const std::vector<int>& GetWeights();

    explicit DrlxPackageReader(WeightedProgress& progress);

    // Reads the file (a package when its extension is "drlx" or "zip", in
    // any case; otherwise a plain JSON file, opened as chosen).
    Result Read(const wxString& path);
    // What the last Read parsed (as ThreadJsonParseRapid keeps it): an
    // empty object unless it parsed.
    const rapidjson::Document& GetDocument() const { return *_document; }
    const wxString& GetError() const { return _error; }

    // Parses on the calling thread instead of a worker (what the reader
    // does when no worker can be started).
    void SetUseWorker(bool use) { _useWorker = use; }

    static bool IsPackagePath(const wxString& path);
    static DrlxManifestInfo ImportDrlxShow(const rapidjson::Value& manifest);
    // The document's "version": an integer member of an object root, else 1.
    static int GetDocumentVersion(const rapidjson::Value& document);

private:
    // A fresh empty document whose text and values go to kept memory sized
    // for a document of `length` bytes.
    void prv_PrepareDocument(std::size_t length);
    Result prv_Parse(class wxInputStream& input, std::size_t length);
    // A worker parsing the input into the document, started; null when it
    // could not be created or started (the caller then parses itself).
    std::unique_ptr<class ThreadJsonParseRapid> prv_StartWorker(class wxInputStream& input,
                                                                rapidjson::Document& document, int& result);
    void prv_WaitForWorker(class ThreadJsonParseRapid& worker, int parseStart, int parseEnd, double expected);
    // Readies the pages of a block made for this read while the worker reads
    // and parses into it (see JsonParseMemory).
    void prv_PrefaultWhileParsing(class ThreadJsonParseRapid& worker);

    WeightedProgress& _progress;
    // Declared in the order they depend on each other: the document's
    // strings are in the text and its values in the pool, both in the kept
    // memory.
    std::unique_ptr<JsonParseMemory> _memory;
    std::unique_ptr<JsonDocumentText> _text;
    std::unique_ptr<rapidjson::MemoryPoolAllocator<>> _pool;
    std::unique_ptr<rapidjson::Document> _document;
    wxString _error;
    bool _useWorker = true;
};
