#pragma once

#include "core/JsonDepthGuard.h"
#include "files/JsonPlainSpan.h"

#include <rapidjson/document.h>

#include <atomic>
#include <cstddef>
#include <string_view>
#include <vector>

// Passes the reader's events on to the document's own builder (so the
// document gets containers of exactly their size, as from its own parse)
// and refuses every event once the caller's cancel flag is set, which ends
// the parse with RapidJSON's termination error. Members whose name is the
// empty string are dropped, with all their content. Containers nested deeper
// than kMaxJsonNestingDepth are refused the same way. The members along a
// path the caller names (DropMembersAt) are dropped too. Over a text parsed
// in place (StepOverDroppedIn), a dropped array or object of plain content is
// stepped over in the text instead of read (see JsonPlainSpan).
//
// The events must reach the document through its Populate, which takes the
// finished value from the builder: ThreadJsonParseRapid::ParseDocument.
//
// The events are defined here so that the parser's loop takes them inline:
// there is one for every value of a large document.
//
// The cancel flag is written by the GUI thread while the parse runs on a
// worker, hence atomic; the handler only reads it.
class CancellableJsonHandler
{
public:
    CancellableJsonHandler(const std::atomic<bool>* cancel, rapidjson::Document* document);

    bool DepthExceeded() const { return _depthExceeded; }

    // Drops the members reached from the root object through the member
    // names of `path`, with exactly one array between two of them passing
    // every element: {"a", "b"} drops "b" in {"a": [{"b": 1, "c": 2}]}.
    // `path` (not empty) is not owned and must outlive the handler.
    void DropMembersAt(const std::vector<std::string_view>* path) { _dropPath = path; }
    // The stream the parser reads the events from (not owned; outlives the
    // handler): a dropped container whose content is plain is moved past in
    // it, so that the parser finds it empty.
    void StepOverDroppedIn(rapidjson::InsituStringStream* text) { _text = text; }

    bool Null() { return !prv_Cancelled() && (!prv_KeepValue() || _document->Null()); }
    bool Bool(bool b) { return !prv_Cancelled() && (!prv_KeepValue() || _document->Bool(b)); }
    bool Int(int i) { return !prv_Cancelled() && (!prv_KeepValue() || _document->Int(i)); }
    bool Uint(unsigned u) { return !prv_Cancelled() && (!prv_KeepValue() || _document->Uint(u)); }
    bool Int64(int64_t i) { return !prv_Cancelled() && (!prv_KeepValue() || _document->Int64(i)); }
    bool Uint64(uint64_t u) { return !prv_Cancelled() && (!prv_KeepValue() || _document->Uint64(u)); }
    bool Double(double d) { return !prv_Cancelled() && (!prv_KeepValue() || _document->Double(d)); }
    bool RawNumber(const char* str, rapidjson::SizeType length, bool copy) { return String(str, length, copy); }
    // `copy` is false only for a parse in place, whose text outlives the
    // document; otherwise the reader's buffer does not outlive the event.
    bool String(const char* str, rapidjson::SizeType length, bool copy)
    {
        return !prv_Cancelled() && (!prv_KeepValue() || _document->String(str, length, copy));
    }
    bool StartObject() { return prv_Open(true); }
    bool Key(const char* str, rapidjson::SizeType length, bool copy);
    bool EndObject(rapidjson::SizeType) { return prv_Close(true); }
    bool StartArray() { return prv_Open(false); }
    bool EndArray(rapidjson::SizeType) { return prv_Close(false); }

private:
    bool prv_Cancelled() const { return _cancel != nullptr && _cancel->load(std::memory_order_relaxed); }
    // True when the value about to come is kept (and counts as a member or
    // element of the container it is in).
    bool prv_KeepValue();
    bool prv_Open(bool object);
    bool prv_Close(bool object);
    // True when the member about to come lies at the end of the dropped
    // path; follows the path's members as keys come.
    bool prv_OnDropPath(const char* str, rapidjson::SizeType length);
    // Just inside a dropped container that has opened.
    void prv_StepOver(bool object);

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
    const std::vector<std::string_view>* _dropPath = nullptr;
    // The path's members that the open containers lie in.
    std::size_t _pathMatched = 0;
    rapidjson::InsituStringStream* _text = nullptr;
};

inline bool CancellableJsonHandler::prv_KeepValue()
{
    if (_skipDepth > 0)
        return false;
    if (_skipNext)
    {
        _skipNext = false;
        return false;
    }
    if (!_counts.empty())
        ++_counts.back();
    return true;
}

inline bool CancellableJsonHandler::prv_Open(bool object)
{
    if (prv_Cancelled())
        return false;
    if (_depth >= kMaxJsonNestingDepth)
    {
        _depthExceeded = true;
        return false;
    }
    ++_depth;
    if (_skipDepth > 0 || _skipNext)
    {
        // A dropped member's container: everything up to its end goes.
        const bool outermost = _skipDepth == 0;
        _skipNext = false;
        ++_skipDepth;
        if (outermost && _text)
            prv_StepOver(object);
        return true;
    }
    prv_KeepValue();
    _counts.push_back(0);
    return object ? _document->StartObject() : _document->StartArray();
}

inline void CancellableJsonHandler::prv_StepOver(bool object)
{
    // The parser reads on from the stream itself when an array or object has
    // opened: it then finds the closer at once. Containers inside may nest
    // as deep as the parse allows.
    const char* const closer = JsonPlainSpan::Closer(_text->src_, object, kMaxJsonNestingDepth - _depth);
    if (closer)
        _text->src_ += closer - _text->src_;
}

inline bool CancellableJsonHandler::prv_Close(bool object)
{
    if (prv_Cancelled() || _depth == 0)
        return false;
    --_depth;
    if (_skipDepth > 0)
    {
        --_skipDepth;
        return true;
    }
    const rapidjson::SizeType count = _counts.back();
    _counts.pop_back();
    return object ? _document->EndObject(count) : _document->EndArray(count);
}

inline bool CancellableJsonHandler::Key(const char* str, rapidjson::SizeType length, bool copy)
{
    if (prv_Cancelled() || _depth == 0)
        return false;
    if (_skipDepth > 0)
        return true;
    if (length == 0 || (_dropPath && prv_OnDropPath(str, length)))
    {
        _skipNext = true;
        return true;
    }
    return _document->Key(str, length, copy);
}

inline bool CancellableJsonHandler::prv_OnDropPath(const char* str, rapidjson::SizeType length)
{
    // The path's objects open at odd depths, its arrays at even ones: a key
    // at an even depth is off the path.
    if (_depth % 2 == 0)
        return false;
    const std::size_t level = (_depth - 1) / 2;
    // Inside a member off the path.
    if (level > _pathMatched)
        return false;
    _pathMatched = level;
    if (std::string_view(str, length) != (*_dropPath)[level])
        return false;
    if (level + 1 == _dropPath->size())
        return true;
    _pathMatched = level + 1;
    return false;
}
