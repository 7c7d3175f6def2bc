#include "files/CancellableJsonHandler.h"

#include "core/JsonDepthGuard.h"

#include <utility>

CancellableJsonHandler::CancellableJsonHandler(const std::atomic<bool>* cancel, rapidjson::Document* document)
    : _cancel(cancel), _document(document), _allocator(document->GetAllocator())
{
}

bool CancellableJsonHandler::prv_Cancelled() const
{
    return _cancel != nullptr && _cancel->load(std::memory_order_relaxed);
}

rapidjson::Value& CancellableJsonHandler::prv_Innermost()
{
    if (_open.empty())
        return *_document;
    return _open.back();
}

bool CancellableJsonHandler::prv_Add(rapidjson::Value& value)
{
    if (_names.empty())
    {
        // A scalar at the top level is the whole document.
        static_cast<rapidjson::Value&>(*_document) = value;
        return true;
    }
    rapidjson::Value& parent = prv_Innermost();
    if (parent.IsArray())
    {
        parent.PushBack(value, _allocator);
        return true;
    }
    rapidjson::Value& name = _names.back();
    if (name.IsString() && name.GetStringLength() > 0)
        parent.AddMember(name, value, _allocator);
    name.SetNull();
    return true;
}

bool CancellableJsonHandler::prv_Open(rapidjson::Type type)
{
    if (prv_Cancelled())
        return false;
    if (_names.size() >= kMaxJsonNestingDepth)
    {
        _depthExceeded = true;
        return false;
    }
    if (_names.empty())
    {
        if (type == rapidjson::kObjectType)
            _document->SetObject();
        else
            _document->SetArray();
    }
    else
    {
        _open.emplace_back(type);
    }
    _names.emplace_back();
    return true;
}

bool CancellableJsonHandler::prv_Close()
{
    if (prv_Cancelled() || _names.empty())
        return false;
    _names.pop_back();
    if (_names.empty())
        return true; // the document itself is complete
    rapidjson::Value closed(std::move(_open.back()));
    _open.pop_back();
    return prv_Add(closed);
}

bool CancellableJsonHandler::Null()
{
    if (prv_Cancelled())
        return false;
    rapidjson::Value value;
    return prv_Add(value);
}

bool CancellableJsonHandler::Bool(bool b)
{
    if (prv_Cancelled())
        return false;
    rapidjson::Value value(b);
    return prv_Add(value);
}

bool CancellableJsonHandler::Int(int i)
{
    if (prv_Cancelled())
        return false;
    rapidjson::Value value(i);
    return prv_Add(value);
}

bool CancellableJsonHandler::Uint(unsigned u)
{
    if (prv_Cancelled())
        return false;
    rapidjson::Value value(u);
    return prv_Add(value);
}

bool CancellableJsonHandler::Int64(int64_t i)
{
    if (prv_Cancelled())
        return false;
    rapidjson::Value value(i);
    return prv_Add(value);
}

bool CancellableJsonHandler::Uint64(uint64_t u)
{
    if (prv_Cancelled())
        return false;
    rapidjson::Value value(u);
    return prv_Add(value);
}

bool CancellableJsonHandler::Double(double d)
{
    if (prv_Cancelled())
        return false;
    rapidjson::Value value(d);
    return prv_Add(value);
}

bool CancellableJsonHandler::RawNumber(const char* str, rapidjson::SizeType length, bool copy)
{
    return String(str, length, copy);
}

bool CancellableJsonHandler::String(const char* str, rapidjson::SizeType length, bool)
{
    if (prv_Cancelled())
        return false;
    rapidjson::Value value(str, length, _allocator);
    return prv_Add(value);
}

bool CancellableJsonHandler::StartObject()
{
    return prv_Open(rapidjson::kObjectType);
}

bool CancellableJsonHandler::Key(const char* str, rapidjson::SizeType length, bool)
{
    if (prv_Cancelled() || _names.empty())
        return false;
    _names.back().SetString(str, length, _allocator);
    return true;
}

bool CancellableJsonHandler::EndObject(rapidjson::SizeType)
{
    return prv_Close();
}

bool CancellableJsonHandler::StartArray()
{
    return prv_Open(rapidjson::kArrayType);
}

bool CancellableJsonHandler::EndArray(rapidjson::SizeType)
{
    return prv_Close();
}
