#include "files/CancellableJsonHandler.h"

#include "core/JsonDepthGuard.h"

CancellableJsonHandler::CancellableJsonHandler(const std::atomic<bool>* cancel, rapidjson::Document* document)
    : _cancel(cancel), _document(document)
{
}

bool CancellableJsonHandler::prv_Cancelled() const
{
    return _cancel != nullptr && _cancel->load(std::memory_order_relaxed);
}

bool CancellableJsonHandler::prv_KeepValue()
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

bool CancellableJsonHandler::prv_Open(bool object)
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
        _skipNext = false;
        ++_skipDepth;
        return true;
    }
    prv_KeepValue();
    _counts.push_back(0);
    return object ? _document->StartObject() : _document->StartArray();
}

bool CancellableJsonHandler::prv_Close(bool object)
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

bool CancellableJsonHandler::Null()
{
    if (prv_Cancelled())
        return false;
    return !prv_KeepValue() || _document->Null();
}

bool CancellableJsonHandler::Bool(bool b)
{
    if (prv_Cancelled())
        return false;
    return !prv_KeepValue() || _document->Bool(b);
}

bool CancellableJsonHandler::Int(int i)
{
    if (prv_Cancelled())
        return false;
    return !prv_KeepValue() || _document->Int(i);
}

bool CancellableJsonHandler::Uint(unsigned u)
{
    if (prv_Cancelled())
        return false;
    return !prv_KeepValue() || _document->Uint(u);
}

bool CancellableJsonHandler::Int64(int64_t i)
{
    if (prv_Cancelled())
        return false;
    return !prv_KeepValue() || _document->Int64(i);
}

bool CancellableJsonHandler::Uint64(uint64_t u)
{
    if (prv_Cancelled())
        return false;
    return !prv_KeepValue() || _document->Uint64(u);
}

bool CancellableJsonHandler::Double(double d)
{
    if (prv_Cancelled())
        return false;
    return !prv_KeepValue() || _document->Double(d);
}

bool CancellableJsonHandler::RawNumber(const char* str, rapidjson::SizeType length, bool copy)
{
    return String(str, length, copy);
}

bool CancellableJsonHandler::String(const char* str, rapidjson::SizeType length, bool)
{
    if (prv_Cancelled())
        return false;
    // The reader's buffer does not outlive the event: the text is copied.
    return !prv_KeepValue() || _document->String(str, length, true);
}

bool CancellableJsonHandler::StartObject()
{
    return prv_Open(true);
}

bool CancellableJsonHandler::Key(const char* str, rapidjson::SizeType length, bool)
{
    if (prv_Cancelled() || _depth == 0)
        return false;
    if (_skipDepth > 0)
        return true;
    if (length == 0)
    {
        _skipNext = true;
        return true;
    }
    return _document->Key(str, length, true);
}

bool CancellableJsonHandler::EndObject(rapidjson::SizeType)
{
    return prv_Close(true);
}

bool CancellableJsonHandler::StartArray()
{
    return prv_Open(false);
}

bool CancellableJsonHandler::EndArray(rapidjson::SizeType)
{
    return prv_Close(false);
}
