#include "core/InputArchive.h"

#include "core/ArchiveSupport.h"
#include "core/NumberToken.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/detail/basic_iserializer.hpp>
#include <boost/archive/detail/basic_pointer_iserializer.hpp>
#include <boost/serialization/extended_type_info.hpp>

// The library's implementation templates, instantiated for this archive once.
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_text_iarchive.ipp>
#include <boost/archive/impl/text_iarchive_impl.ipp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <locale>
#include <sstream>

namespace boost::archive
{
template class detail::archive_serializer_map<srd::archive::InputArchive>;
template class basic_text_iarchive<srd::archive::InputArchive>;
template class text_iarchive_impl<srd::archive::InputArchive>;
} // namespace boost::archive

namespace srd::archive
{
namespace
{
using boost::archive::archive_exception;

[[noreturn]] void Throw(archive_exception::exception_code code, const char* what)
{
    throw archive_exception(code, what);
}

// Strings are read in pieces of this size, so a length the stream cannot
// back is never allocated at once.
constexpr std::size_t kReadPiece = 64 * 1024;
} // namespace

InputArchive::InputArchive(std::istream& is, unsigned int flags)
    : Base(is, flags), _memory(dynamic_cast<MemoryStreamBuf*>(is.rdbuf())), _state(is)
{
    // The end of a seekable stream bounds every length read later.
    std::streambuf* buffer = is.rdbuf();
    const std::streamoff here = buffer ? std::streamoff(buffer->pubseekoff(0, std::ios::cur, std::ios::in)) : -1;
    if (here >= 0)
    {
        const std::streamoff end = buffer->pubseekoff(0, std::ios::end, std::ios::in);
        if (end >= here && buffer->pubseekpos(here, std::ios::in) == here)
            _end = end;
    }
    if (0 == (flags & boost::archive::no_header))
        init();
}

InputArchive::~InputArchive() = default;

void InputArchive::init()
{
    // The signature is read at the length this library writes, never at the
    // file's.
    const std::string expected = boost::archive::BOOST_ARCHIVE_SIGNATURE();
    std::size_t size = 0;
    prv_ReadNumber(size);
    if (size != expected.size())
        Throw(archive_exception::invalid_signature, "signature length");
    prv_SkipSeparator();
    std::string signature(size, '\0');
    prv_ReadBytes(signature.data(), size);
    if (signature != expected)
        Throw(archive_exception::invalid_signature, nullptr);

    boost::archive::library_version_type version;
    *this >> version;
    set_library_version(version);
    if (boost::archive::BOOST_ARCHIVE_VERSION() < version)
        Throw(archive_exception::unsupported_version, nullptr);
}

std::size_t InputArchive::prv_Remaining()
{
    constexpr std::size_t kUnknown = std::numeric_limits<std::size_t>::max();
    if (_memory)
        return static_cast<std::size_t>(_memory->End() - _memory->Next());
    if (!_end)
        return kUnknown;
    const std::streamoff here = is.rdbuf()->pubseekoff(0, std::ios::cur, std::ios::in);
    if (here < 0 || here > *_end)
        return kUnknown;
    return static_cast<std::size_t>(*_end - here);
}

void InputArchive::prv_CheckLength(std::size_t bytes, const char* what)
{
    if (bytes > kMaxStringBytes || bytes > prv_Remaining())
        Throw(archive_exception::input_stream_error, what);
}

// Inlined into its callers here: it runs before every string.
inline void InputArchive::prv_SkipSeparator()
{
    if (!_memory)
    {
        is.get();
        return;
    }
    // As the stream's get(), without its sentry.
    if (!_state.good())
        _state.setstate(std::ios::failbit);
    else if (_memory->Next() == _memory->End())
        _state.setstate(std::ios::eofbit | std::ios::failbit);
    else
        _memory->Skip(1);
}

void InputArchive::prv_ReadBytes(char* into, std::size_t bytes)
{
    if (_memory)
    {
        if (static_cast<std::size_t>(_memory->End() - _memory->Next()) < bytes)
        {
            is.setstate(std::ios::eofbit | std::ios::failbit);
            Throw(archive_exception::input_stream_error, "truncated string");
        }
        std::memcpy(into, _memory->Next(), bytes);
        _memory->Skip(bytes);
        return;
    }
    is.read(into, static_cast<std::streamsize>(bytes));
    if (static_cast<std::size_t>(is.gcount()) != bytes)
        Throw(archive_exception::input_stream_error, "truncated string");
}

template <class Char>
void InputArchive::prv_ReadString(std::basic_string<Char>& s)
{
    std::size_t size = 0;
    prv_ReadNumber(size);
    if (size > kMaxStringBytes / sizeof(Char))
        Throw(archive_exception::input_stream_error, "string length");
    const std::size_t bytes = size * sizeof(Char);
    prv_SkipSeparator(); // the space between length and text
    prv_CheckLength(bytes, "string length");
    s.clear();
    std::size_t done = 0;
    while (done < size)
    {
        const std::size_t piece = std::min(size - done, kReadPiece / sizeof(Char));
        s.resize(done + piece);
        prv_ReadBytes(reinterpret_cast<char*>(&s[done]), piece * sizeof(Char));
        done += piece;
    }
}

namespace
{
// The token as the stream itself reads it: the answer for anything the
// quick conversion does not take whole (a leading '+', a negative unsigned,
// a float that underflows).
template <class T>
bool ReadLikeTheStream(const char* token, std::size_t length, T& value)
{
    std::istringstream in(std::string(token, length));
    in.imbue(std::locale::classic());
    T read{};
    if (!(in >> read))
        return false;
    if (in.peek() != std::char_traits<char>::eof())
        return false;
    value = read;
    return true;
}

template <class T>
bool Convert(const char* token, std::size_t length, T& value)
{
    T read{};
    const std::from_chars_result result = std::from_chars(token, token + length, read);
    if (result.ec == std::errc() && result.ptr == token + length)
    {
        if constexpr (std::is_floating_point_v<T>)
            if (!std::isfinite(read))
                return false; // the stream reads no "nan" or "inf" either
        value = read;
        return true;
    }
    return ReadLikeTheStream(token, length, value);
}

bool Convert(const char* token, std::size_t length, bool& value)
{
    // The stream reads a bool as the number 0 or 1.
    long number = 0;
    if (!Convert(token, length, number) || (number != 0 && number != 1))
        return false;
    value = number == 1;
    return true;
}
} // namespace

std::size_t InputArchive::prv_ReadToken(char (&buffer)[kMaxNumberChars], const char*& token)
{
    if (_memory)
        return prv_FindToken(token);
    std::streambuf* in = is.rdbuf();
    int c = in->sgetc();
    while (c != EOF && IsSpace(c))
        c = in->snextc();
    std::size_t length = 0;
    while (c != EOF && !IsSpace(c))
    {
        if (length == kMaxNumberChars)
            Throw(archive_exception::input_stream_error, "number too long");
        buffer[length++] = static_cast<char>(c);
        c = in->snextc();
    }
    if (c == EOF)
        is.setstate(std::ios::eofbit);
    token = buffer;
    return length;
}

// Inlined into its few callers here: it runs before nearly every number.
inline const char* InputArchive::prv_PastSpaces() const
{
    const char* at = _memory->Next();
    const char* const end = _memory->End();
    while (at != end && IsSpace(*at))
        ++at;
    return at;
}

std::size_t InputArchive::prv_FindToken(const char*& token)
{
    // The same token as above, read where it lies.
    const char* at = prv_PastSpaces();
    const char* const end = _memory->End();
    token = at;
    // Scanned up to the longest number only: a character past it that is
    // not a space makes the token too long.
    const char* const limit = static_cast<std::size_t>(end - at) > kMaxNumberChars ? at + kMaxNumberChars : end;
    while (at != limit && !IsSpace(*at))
        ++at;
    if (at != end && at == limit && !IsSpace(*at))
        Throw(archive_exception::input_stream_error, "number too long");
    _memory->Skip(static_cast<std::size_t>(at - _memory->Next()));
    if (at == end)
        is.setstate(std::ios::eofbit);
    return static_cast<std::size_t>(at - token);
}

// Part of the short call below.
template <class T>
[[gnu::always_inline]] inline bool InputArchive::prv_ReadNumberInPlace(T& value)
{
    // One pass over the token where it lies: the number is parsed and must
    // end at a space, rather than the token found first and parsed after.
    const char* const at = prv_PastSpaces();
    const char* const end = _memory->End();
    const char* const limit = static_cast<std::size_t>(end - at) > kMaxNumberChars ? at + kMaxNumberChars : end;
    const char* past = nullptr;
    if (!ConvertWhole(at, limit, value, past) || (past == limit && limit != end))
        return false;
    _memory->Skip(static_cast<std::size_t>(past - _memory->Next()));
    if (past == end)
        _state.setstate(std::ios::eofbit);
    return true;
}

template <class T>
void InputArchive::prv_ReadNumber(T& value)
{
    if (_memory && _state.good() && prv_ReadNumberInPlace(value))
        return;
    prv_ReadNumberToken(value);
}

// Kept out of the short call above, whose every caller would otherwise make
// room for the token's buffer.
template <class T>
[[gnu::noinline]] void InputArchive::prv_ReadNumberToken(T& value)
{
    char buffer[kMaxNumberChars];
    const char* token = buffer;
    std::size_t length = 0;
    if (is.good())
        length = _memory ? prv_FindToken(token) : prv_ReadToken(buffer, token);
    if (length == 0 || !Convert(token, length, value))
    {
        is.setstate(std::ios::failbit);
        Throw(archive_exception::input_stream_error, nullptr);
    }
}

template void InputArchive::prv_ReadNumber(bool&);
template void InputArchive::prv_ReadNumber(short&);
template void InputArchive::prv_ReadNumber(unsigned short&);
template void InputArchive::prv_ReadNumber(int&);
template void InputArchive::prv_ReadNumber(unsigned int&);
template void InputArchive::prv_ReadNumber(long&);
template void InputArchive::prv_ReadNumber(unsigned long&);
template void InputArchive::prv_ReadNumber(long long&);
template void InputArchive::prv_ReadNumber(unsigned long long&);
template void InputArchive::prv_ReadNumber(float&);
template void InputArchive::prv_ReadNumber(double&);

void InputArchive::load(std::string& s)
{
    prv_ReadString(s);
}

void InputArchive::load(std::wstring& ws)
{
    prv_ReadString(ws);
}

void InputArchive::load(boost::archive::version_type& t)
{
    unsigned int version = 0;
    prv_ReadNumber(version);
    t = boost::archive::version_type(version);
}

void InputArchive::load(boost::serialization::item_version_type& t)
{
    unsigned int version = 0;
    prv_ReadNumber(version);
    t = boost::serialization::item_version_type(version);
}

void InputArchive::load(char*)
{
    // The library reads C strings into a buffer of unknown size.
    Throw(archive_exception::unsupported_class_version, "C string");
}

void InputArchive::load(wchar_t*)
{
    Throw(archive_exception::unsupported_class_version, "C string");
}

void InputArchive::load(boost::serialization::collection_size_type& t)
{
    std::size_t count = 0;
    prv_ReadNumber(count);
    // Every element takes at least one character of the text.
    if (count > kMaxCollectionCount || count > prv_Remaining())
        Throw(archive_exception::input_stream_error, "collection count");
    t = boost::serialization::collection_size_type(count);
}

void InputArchive::load_override(boost::archive::tracking_type& t)
{
    int value = 0;
    prv_ReadNumber(value);
    if (value != 0 && value != 1)
        Throw(archive_exception::input_stream_error, "tracking");
    t = boost::archive::tracking_type(value == 1);
    // Only class information starts with a tracking flag, that of an object
    // read by value or of a pointer's class after its id; the version
    // follows it at once.
    if (!_loads.empty() && _loads.back().classInfo == 0 && (!_loads.back().pointer || _loads.back().classId >= 0))
    {
        _loads.back().classInfo = 1;
        _loads.back().tracked = value == 1;
    }
}

void InputArchive::load_override(boost::archive::version_type& t)
{
    Base::load_override(t);
    if (!_loads.empty() && _loads.back().classInfo == 1)
    {
        _loads.back().classInfo = 2;
        _loads.back().version = static_cast<unsigned int>(t);
    }
}

void InputArchive::load_override(boost::archive::class_name_type& t)
{
    // Checked against the library's limit before a byte of it is read.
    std::size_t size = 0;
    prv_ReadNumber(size);
    if (size > BOOST_SERIALIZATION_MAX_KEY_SIZE - 1)
        Throw(archive_exception::invalid_class_name, nullptr);
    prv_SkipSeparator();
    prv_ReadBytes(t.t, size);
    t.t[size] = '\0';

    if (_loads.empty() || !_loads.back().pointer || _loads.back().classId != static_cast<int>(_classes.size()))
        Throw(archive_exception::invalid_class_name, "class name out of place");
    const TypeInfo* type = boost::serialization::extended_type_info::find(t.t);
    if (!type)
        return; // the library refuses an unknown name itself
    if (prv_FindClass(*type) >= 0)
        Throw(archive_exception::invalid_class_name, "class registered twice");
    if (!boost::archive::detail::archive_serializer_map<InputArchive>::find(*type))
        Throw(archive_exception::unregistered_class, t.t);
    prv_RegisterClass(*type);
}

void InputArchive::load_override(boost::archive::class_id_type& t)
{
    int id = 0;
    prv_ReadNumber(id);
    if (_loads.empty() || !_loads.back().pointer || _loads.back().classId != -2)
        Throw(archive_exception::input_stream_error, "class id out of place");
    Load& current = _loads.back();
    if (id < -1 || id > static_cast<int>(_classes.size()))
        Throw(archive_exception::unregistered_class, "class id out of range");
    if (id == static_cast<int>(_classes.size()) && !current.namesNewClass)
        Throw(archive_exception::unregistered_class, "class id out of range");
    current.classId = id;
    t = boost::archive::class_id_type(id);
}

void InputArchive::load_override(boost::archive::object_id_type& t)
{
    unsigned int id = 0;
    prv_ReadNumber(id);
    if (_loads.empty())
        Throw(archive_exception::input_stream_error, "object id out of place");
    Load& current = _loads.back();
    const std::size_t known = _objects.size();
    if (id > known)
        Throw(archive_exception::input_stream_error, "object id out of range");

    if (current.pointer && current.classId >= 0 && !current.objectIdRead)
    {
        current.objectIdRead = true;
        const TypeInfo* type = _classes[static_cast<std::size_t>(current.classId)];
        if (id < known)
        {
            // Only a class declared shared (held by shared pointers) may be
            // referred to twice: the file's tracking flag cannot make two
            // owners of an object any other class owns alone.
            const LoadedObject& object = _objects[id];
            if (!object.throughPointer || !object.usable || !(*object.type == *type) || !prv_IsShared(*type))
                Throw(archive_exception::input_stream_error, "pointer to an object it may not share");
            current.backReference = true;
            current.referredId = static_cast<long>(id);
        }
        else
        {
            current.objectId = static_cast<long>(id);
            _objects.push_back({type, true, false, {}});
        }
    }
    else if (!current.pointer && id == known)
    {
        _objects.push_back({current.type, false, true, {}});
    }
    else
    {
        // A pointer reads one object id; an object read by value is never a
        // reference back (the library would leave it unread).
        Throw(archive_exception::input_stream_error, "object id out of place");
    }
    t = boost::archive::object_id_type(id);
}

void InputArchive::register_basic_serializer(const Serializer& bis)
{
    // The library registers the class of every pointer it reads, each time
    // finding it by name; a serializer it holds already changes nothing, and
    // its class was registered here with it.
    for (const Serializer* known : _librarySerializers)
        if (known == &bis)
            return;
    prv_RegisterClass(bis.get_eti());
    Base::register_basic_serializer(bis);
    _librarySerializers.push_back(&bis);
}

namespace
{
std::size_t SlotOf(const void* serializer, std::size_t slots)
{
    const auto address = reinterpret_cast<std::uintptr_t>(serializer);
    return static_cast<std::size_t>((address >> 4) ^ (address >> 12)) & (slots - 1);
}
} // namespace

// Inlined into its callers here: it is asked for nearly every object read.
inline const InputArchive::PlainClass* InputArchive::prv_FindPlainClass(const Serializer& bis) const
{
    for (std::size_t i = SlotOf(&bis, kPlainClassSlots);; i = (i + 1) & (kPlainClassSlots - 1))
    {
        const PlainClass& slot = _plainClasses[i];
        if (slot.serializer == &bis)
            return &slot;
        if (!slot.serializer)
            return nullptr;
    }
}

void InputArchive::load_object(void* t, const Serializer& bis)
{
    // Inside an object read by value (never the object of a pointer, which
    // the library reads through its own path), an untracked class already
    // described is its data alone. It needs no record of its own: what its
    // data reads is checked against the object read by value around it
    // exactly as against a record of its own (no class information, object
    // id or class name belongs to either), and this is most of the objects
    // of a file.
    if (!_loads.empty() && !_loads.back().pointer)
    {
        if (const PlainClass* plain = prv_FindPlainClass(bis))
        {
            bis.load_object_data(*this, t, plain->version);
            _lastObjectPlain = true;
            return;
        }
    }
    bool pointerObject = false;
    if (!_loads.empty() && _loads.back().pointer && _loads.back().classId >= 0 && !_loads.back().backReference &&
        *_loads.back().target == t)
    {
        Load& pointer = _loads.back();
        pointer.constructed = true;
        // The object of a pointer: once its class is known to be untracked
        // (by this pointer's class information, or by an object read before),
        // it is its data alone, as the library would read it after looking
        // its class up by name.
        const TypeInfo* type = _classes[static_cast<std::size_t>(pointer.classId)];
        pointerObject = type == &bis.get_eti();
        if (pointer.classInfo == 2 && !pointer.tracked && pointerObject)
            prv_AddPlainClass(bis, pointer.version);
        if (const PlainClass* plain = prv_FindPlainClass(bis))
        {
            prv_LoadPlainObject(t, bis, plain->version);
            return;
        }
    }
    // The class of a pointer's own object is registered already.
    if (!pointerObject)
        prv_RegisterClass(bis.get_eti());

    prv_PushLoad().type = &bis.get_eti();
    try
    {
        Base::load_object(t, bis);
    }
    catch (...)
    {
        _loads.pop_back();
        throw;
    }
    const Load& done = _loads.back();
    const bool plain = done.classInfo == 2 && !done.tracked;
    const unsigned int version = done.version;
    _loads.pop_back();
    _lastObjectPlain = false;
    if (plain)
        prv_AddPlainClass(bis, version);
}

void InputArchive::prv_AddPlainClass(const Serializer& bis, unsigned int version)
{
    // Half full at most, so that every search ends at an empty slot soon;
    // a class past that is read the library's way.
    if (_plainClassCount >= kPlainClassSlots / 2 || prv_FindPlainClass(bis))
        return;
    std::size_t i = SlotOf(&bis, kPlainClassSlots);
    while (_plainClasses[i].serializer)
        i = (i + 1) & (kPlainClassSlots - 1);
    _plainClasses[i] = {&bis, version};
    ++_plainClassCount;
}

void InputArchive::prv_LoadPlainObject(void* t, const Serializer& bis, unsigned int version)
{
    prv_PushLoad().type = &bis.get_eti();
    try
    {
        bis.load_object_data(*this, t, version);
    }
    catch (...)
    {
        _loads.pop_back();
        throw;
    }
    _loads.pop_back();
    _lastObjectPlain = true;
}

void InputArchive::reset_object_address(const void* newAddress, const void* oldAddress)
{
    // The library moves nothing for an untracked object; for one it read
    // itself, it looks for the object in its own record.
    if (!_lastObjectPlain)
        Base::reset_object_address(newAddress, oldAddress);
}

bool InputArchive::prv_LoadPointerInPlace(void* object, const Serializer& bis)
{
    PlainClass* plain = _memory && is.good() ? prv_FindPlainClass(bis) : nullptr;
    if (!plain)
        return false;
    // A class keeps its id once registered.
    for (std::size_t i = 0; i < _classes.size() && plain->classId < 0; ++i)
        if (_classes[i] == &bis.get_eti())
            plain->classId = static_cast<long>(i);
    const long classId = plain->classId;
    if (classId < 0)
        return false;
    // The class id, looked at where it lies: another id (a null pointer, a
    // new class, another class) is left for the library's reading.
    const char* const at = prv_PastSpaces();
    const char* const end = _memory->End();
    long id = -1;
    const char* past = nullptr;
    if (!ConvertWhole(at, end, id, past) || past == end || id != classId)
        return false;
    _memory->Skip(static_cast<std::size_t>(past - _memory->Next()));

    // Recorded as the pointer the library would have read, with nothing
    // built for it.
    void* target = nullptr;
    prv_BeginPointer(&target, false);
    _loads.back().classId = static_cast<int>(classId);
    try
    {
        prv_LoadPlainObject(object, bis, plain->version);
    }
    catch (...)
    {
        prv_EndPointer(false);
        throw;
    }
    prv_EndPointer(true);
    return true;
}

void InputArchive::prv_BeginPointer(void** target, bool namesNewClass)
{
    Load& load = prv_PushLoad();
    load.pointer = true;
    load.namesNewClass = namesNewClass;
    load.target = target;
}

InputArchive::Load& InputArchive::prv_PushLoad()
{
    // Built where it stays: a record assembled aside and copied in costs
    // more than the rest of reading a small object.
    Load& load = _loads.emplace_back();
    load.firstObject = _objects.size();
    return load;
}

void InputArchive::prv_EndPointer(bool succeeded)
{
    const Load load = _loads.back();
    _loads.pop_back();
    _lastPointer = LastPointer();
    if (succeeded)
    {
        _lastPointer.objectId = load.backReference ? load.referredId : load.objectId;
        _lastPointer.backReference = load.backReference;
        if (load.objectId >= 0)
            _objects[static_cast<std::size_t>(load.objectId)].usable = true;
        return;
    }
    // Nothing read by this load may be referred to again: it is freed below
    // or by its owner.
    for (std::size_t i = load.firstObject; i < _objects.size(); ++i)
        _objects[i].usable = false;
    if (load.constructed && *load.target)
        _classes[static_cast<std::size_t>(load.classId)]->destroy(*load.target);
}

bool InputArchive::prv_IsShared(const TypeInfo& type) const
{
    // Only pointer serializers enter the map, and the class's tracking as this
    // program declares it is that of its object serializer.
    const auto* found = boost::archive::detail::archive_serializer_map<InputArchive>::find(type);
    return found && static_cast<const PointerSerializer*>(found)->get_basic_serializer().tracking(get_flags());
}

long InputArchive::prv_FindClass(const TypeInfo& type) const
{
    for (std::size_t i = 0; i < _classes.size(); ++i)
        if (*_classes[i] == type)
            return static_cast<long>(i);
    return -1;
}

void InputArchive::prv_RegisterClass(const TypeInfo& type)
{
    // Every object read passes here. Nearly always its class is registered
    // already, by the same type-info object: comparing addresses settles that
    // without comparing class names.
    for (const TypeInfo* known : _classes)
        if (known == &type)
            return;
    if (prv_FindClass(type) < 0)
        _classes.push_back(&type);
}

} // namespace srd::archive
