#pragma once

#include <rapidjson/rapidjson.h>

#include <cstddef>

// JSON read from files is outside input. RapidJSON's reader recurses once per
// level of nesting, and so does every walk over the document afterwards, so
// documents nested deeper than this are refused before they can exhaust the
// stack. Real production documents stay far below it.
constexpr std::size_t kMaxJsonNestingDepth = 256;

// Passes the reader's events on to another handler and refuses (ends the
// parse with RapidJSON's termination error) an object or array nested deeper
// than the bound.
template <class Handler>
class JsonDepthGuard
{
public:
    JsonDepthGuard(Handler& handler, std::size_t maxDepth = kMaxJsonNestingDepth)
        : _handler(handler), _maxDepth(maxDepth)
    {
    }

    bool DepthExceeded() const { return _exceeded; }

    bool Null() { return _handler.Null(); }
    bool Bool(bool b) { return _handler.Bool(b); }
    bool Int(int i) { return _handler.Int(i); }
    bool Uint(unsigned u) { return _handler.Uint(u); }
    bool Int64(int64_t i) { return _handler.Int64(i); }
    bool Uint64(uint64_t u) { return _handler.Uint64(u); }
    bool Double(double d) { return _handler.Double(d); }
    bool RawNumber(const char* str, rapidjson::SizeType length, bool copy)
    {
        return _handler.RawNumber(str, length, copy);
    }
    bool String(const char* str, rapidjson::SizeType length, bool copy)
    {
        return _handler.String(str, length, copy);
    }
    bool Key(const char* str, rapidjson::SizeType length, bool copy)
    {
        return _handler.Key(str, length, copy);
    }
    bool StartObject() { return prv_Enter() && _handler.StartObject(); }
    bool EndObject(rapidjson::SizeType memberCount)
    {
        --_depth;
        return _handler.EndObject(memberCount);
    }
    bool StartArray() { return prv_Enter() && _handler.StartArray(); }
    bool EndArray(rapidjson::SizeType elementCount)
    {
        --_depth;
        return _handler.EndArray(elementCount);
    }

private:
    bool prv_Enter()
    {
        if (_depth >= _maxDepth)
        {
            _exceeded = true;
            return false;
        }
        ++_depth;
        return true;
    }

    Handler& _handler;
    std::size_t _maxDepth;
    std::size_t _depth = 0;
    bool _exceeded = false;
};
