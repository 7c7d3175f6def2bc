#pragma once

#include <rapidjson/document.h>

#include <atomic>
#include <cstddef>
#include <vector>

// Builds a RapidJSON document from the reader's events, like the document's
// own parse, and refuses every event once the caller's cancel flag is set,
// which ends the parse with RapidJSON's termination error. Members whose name
// is the empty string are dropped. Containers nested deeper than
// kMaxJsonNestingDepth are refused the same way.
//
// The cancel flag is written by the GUI thread while the parse runs on a
// worker, hence atomic; the handler only reads it.
class CancellableJsonHandler
{
public:
    CancellableJsonHandler(const std::atomic<bool>* cancel, rapidjson::Document* document);

    bool DepthExceeded() const { return _depthExceeded; }

    bool Null();
    bool Bool(bool b);
    bool Int(int i);
    bool Uint(unsigned u);
    bool Int64(int64_t i);
    bool Uint64(uint64_t u);
    bool Double(double d);
    bool RawNumber(const char* str, rapidjson::SizeType length, bool copy);
    bool String(const char* str, rapidjson::SizeType length, bool copy);
    bool StartObject();
    bool Key(const char* str, rapidjson::SizeType length, bool copy);
    bool EndObject(rapidjson::SizeType memberCount);
    bool StartArray();
    bool EndArray(rapidjson::SizeType elementCount);

private:
    bool prv_Cancelled() const;
    bool prv_Open(rapidjson::Type type);
    bool prv_Close();
    bool prv_Add(rapidjson::Value& value);
    rapidjson::Value& prv_Innermost();

    const std::atomic<bool>* _cancel;
    rapidjson::Document* _document;
    rapidjson::Document::AllocatorType& _allocator;
    // Containers below the top level that are still open; the top-level
    // container is the document itself.
    std::vector<rapidjson::Value> _open;
    // One pending member name per open container, the document's first.
    std::vector<rapidjson::Value> _names;
    bool _depthExceeded = false;
};
