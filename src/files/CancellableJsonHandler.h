#pragma once

#include <rapidjson/document.h>

#include <atomic>
#include <cstddef>
#include <vector>

// Passes the reader's events on to the document's own builder (so the
// document gets containers of exactly their size, as from its own parse)
// and refuses every event once the caller's cancel flag is set, which ends
// the parse with RapidJSON's termination error. Members whose name is the
// empty string are dropped, with all their content. Containers nested deeper
// than kMaxJsonNestingDepth are refused the same way.
//
// The events must reach the document through its Populate, which takes the
// finished value from the builder: ThreadJsonParseRapid::ParseDocument.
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
    // True when the value about to come is kept (and counts as a member or
    // element of the container it is in).
    bool prv_KeepValue();
    bool prv_Open(bool object);
    bool prv_Close(bool object);

    const std::atomic<bool>* _cancel;
    rapidjson::Document* _document;
    // Kept members or elements of each open container that is kept.
    std::vector<rapidjson::SizeType> _counts;
    std::size_t _depth = 0;
    // Inside a dropped container: its nesting below the dropped one.
    std::size_t _skipDepth = 0;
    // The next value belongs to a member with an empty name.
    bool _skipNext = false;
    bool _depthExceeded = false;
};
