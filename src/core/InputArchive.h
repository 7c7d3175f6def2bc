#pragma once
// The text archive every persisted class of the program is read from. It
// reads exactly the format of the library's text archive, but checks what the
// library takes from the file as it stands before the library uses it:
//
// * the header's signature length, every string length and every collection
//   count against what the stream can still hold and a fixed cap;
// * class names against the library's 128-byte limit before they are read;
// * every class id against the classes registered in this archive so far,
//   and a newly named class against those already registered;
// * every object id against the objects loaded so far: a pointer may refer
//   back only to a complete object of its own class that was itself read
//   through a pointer (never to an object read by value, which its owner
//   frees, and never to an object still being read, which would own itself),
//   and only when the class is one this program tracks (held by shared
//   pointers): a file that switches tracking on for any other class cannot
//   give one of its objects two owners.
//
// An object the library built for a pointer whose data then failed is freed
// as the class it was built as, and the pointer keeps the value it had, so a
// reader that frees its half-read element frees nothing twice.
//
// Numbers are read as the stream reads them, but without its per-value sentry
// and locale; over bytes in memory (MemoryStreamBuf) each is parsed where it
// lies.
//
// An untracked object of a class whose information the archive has read is
// read as its data alone, found by its serializer's address, whether it is
// read by value or is the object of a pointer: the library would look its
// class up by name for every object. (The library keeps one
// more record per object, consulted only when a collection moves an element
// it has read; for such an object that is a no-op, which
// reset_object_address keeps.)
//
// A shared pointer is read as the library writes it, but its owner is found
// by the object id the archive has already checked, kept with the object's
// record, rather than through the library's map of every shared object keyed
// by its most derived class.

#include "core/ArchiveNumber.h"
#include "core/ArchivesFwd.h"
#include "core/MemoryStreamBuf.h"
#include "core/SharedCountRoom.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/basic_archive.hpp>
#include <boost/archive/detail/iserializer.hpp>
#include <boost/archive/detail/register_archive.hpp>

// The library's text archive header also registers its own text_iarchive,
// which would instantiate every exported class for an archive no class loads
// from: only this archive is registered.
#pragma push_macro("BOOST_SERIALIZATION_REGISTER_ARCHIVE")
#undef BOOST_SERIALIZATION_REGISTER_ARCHIVE
#define BOOST_SERIALIZATION_REGISTER_ARCHIVE(Archive)
#include <boost/archive/text_iarchive.hpp>
#pragma pop_macro("BOOST_SERIALIZATION_REGISTER_ARCHIVE")
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/type_traits/has_new_operator.hpp>
#include <boost/type_traits/is_polymorphic.hpp>

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <array>
#include <type_traits>
#include <vector>

namespace boost::serialization
{
class extended_type_info;
}

namespace srd::archive
{
class InputArchive : public boost::archive::text_iarchive_impl<InputArchive>
{
    using Base = boost::archive::text_iarchive_impl<InputArchive>;
    using Serializer = boost::archive::detail::basic_iserializer;
    using PointerSerializer = boost::archive::detail::basic_pointer_iserializer;
    using TypeInfo = boost::serialization::extended_type_info;

public:
    // Longest string (bytes) and largest library collection the archive reads.
    static constexpr std::size_t kMaxStringBytes = 64u * 1024u * 1024u;
    static constexpr std::size_t kMaxCollectionCount = 16u * 1024u * 1024u;

    explicit InputArchive(std::istream& is, unsigned int flags = 0);
    ~InputArchive() override;

    // Entry points the library calls on the archive's own type; each keeps
    // this archive's record of classes and objects before passing the call on.
    void register_basic_serializer(const Serializer& bis);
    void load_object(void* t, const Serializer& bis);
    void reset_object_address(const void* newAddress, const void* oldAddress);
    // A shared pointer as the library writes it (class version 1 and later).
    template <class T>
    void LoadShared(boost::shared_ptr<T>& t);
    // A pointer to an untracked class read into an object in place, as the
    // library would read it into an object of its own: only when the text is
    // in memory and the pointer names T's class, its class information
    // already read. Otherwise false, with nothing read: the caller reads the
    // pointer as usual.
    template <class T>
    bool LoadPointerInPlace(T& object)
    {
        return prv_LoadPointerInPlace(
            &object, boost::serialization::singleton<boost::archive::detail::iserializer<InputArchive, T>>::get_const_instance());
    }

#ifndef BOOST_NO_MEMBER_TEMPLATE_FRIENDS
protected:
    friend class boost::archive::detail::interface_iarchive<InputArchive>;
    friend class boost::archive::basic_text_iarchive<InputArchive>;
    friend class boost::archive::load_access;
#endif
    template <class T>
    void load(T& t)
    {
        // Numbers are most of a drill file: they are read straight from the
        // stream's buffer, without the stream's per-value sentry and locale.
        if constexpr (IsFastNumber<T>::value)
            prv_ReadNumber(t);
        else
            Base::load(t);
    }
    void load(std::string& s);
    void load(std::wstring& ws);
    void load(char* s);
    void load(wchar_t* ws);
    void load(boost::serialization::collection_size_type& t);
    void load(boost::archive::version_type& t);
    void load(boost::serialization::item_version_type& t);

    template <class T>
    void load_override(T& t)
    {
        Base::load_override(t);
    }
    template <class T>
    void load_override(T*& t);
    void load_override(boost::archive::class_id_type& t);
    void load_override(boost::archive::object_id_type& t);
    void load_override(boost::archive::class_name_type& t);
    void load_override(boost::archive::tracking_type& t);
    void load_override(boost::archive::version_type& t);

    void init();

private:
    // Nearly every number is parsed where it lies, in a short call; anything
    // else is read by prv_ReadNumberToken.
    template <class T>
    void prv_ReadNumber(T& value);
    template <class T>
    bool prv_ReadNumberInPlace(T& value);
    template <class T>
    void prv_ReadNumberToken(T& value);
    // The next whitespace-delimited token, at most kMaxNumberChars
    // characters: read from the stream into `buffer`, or found in place in
    // the memory the archive reads from.
    static constexpr std::size_t kMaxNumberChars = 64;
    std::size_t prv_ReadToken(char (&buffer)[kMaxNumberChars], const char*& token);
    // Where the next token begins in the memory the archive reads from.
    const char* prv_PastSpaces() const;
    std::size_t prv_FindToken(const char*& token);

    // One load in progress: a pointer (class id, object id read by it) or an
    // object read by value.
    struct Load
    {
        bool pointer = false;
        const TypeInfo* type = nullptr; // by value: the object's class
        void** target = nullptr;        // pointer: where the library stores the object
        int classId = -2;               // pointer: -2 until read, -1 null
        bool objectIdRead = false;
        bool backReference = false;
        bool constructed = false;
        bool namesNewClass = false; // a class id not seen yet is followed by a class name
        // How much of the class information (of the object read by value,
        // or of the pointer's class) was read: 0 none, 1 the tracking flag,
        // 2 the version too; and what it said.
        int classInfo = 0;
        bool tracked = false;
        unsigned int version = 0;
        long objectId = -1;          // a new object: its id
        long referredId = -1;        // a reference back: the id referred to
        std::size_t firstObject = 0; // objects recorded from here on belong to this load
    };
    struct LoadedObject
    {
        const TypeInfo* type;
        bool throughPointer;
        bool usable; // complete, and not freed by a failed load
        // The owner of an object read through a shared pointer; later
        // references to the object share it.
        boost::shared_ptr<const void> owner;
    };
    // The pointer read last: the id of its object (-1 when null or
    // untracked), and whether it referred back to one read before.
    struct LastPointer
    {
        long objectId = -1;
        bool backReference = false;
    };

    Load& prv_PushLoad();
    void prv_LoadPlainObject(void* t, const Serializer& bis, unsigned int version);
    bool prv_LoadPointerInPlace(void* object, const Serializer& bis);
    void prv_BeginPointer(void** target, bool namesNewClass);
    void prv_EndPointer(bool succeeded);
    void prv_RegisterClass(const TypeInfo& type);
    long prv_FindClass(const TypeInfo& type) const;
    bool prv_IsShared(const TypeInfo& type) const;
    // What the stream can still give; the largest size when it cannot tell.
    std::size_t prv_Remaining();
    void prv_CheckLength(std::size_t bytes, const char* what);
    // The one character between a length and the bytes it counts.
    void prv_SkipSeparator();
    void prv_ReadBytes(char* into, std::size_t bytes);
    template <class Char>
    void prv_ReadString(std::basic_string<Char>& s);

    // The class versions of untracked classes read by value, by serializer:
    // an open-addressed table, as it is asked for every object read.
    struct PlainClass
    {
        const Serializer* serializer = nullptr;
        unsigned int version = 0;
        // Its class id, once a pointer read in place has looked it up.
        long classId = -1;
    };
    static constexpr std::size_t kPlainClassSlots = 256;
    const PlainClass* prv_FindPlainClass(const Serializer& bis) const;
    PlainClass* prv_FindPlainClass(const Serializer& bis)
    {
        return const_cast<PlainClass*>(static_cast<const InputArchive*>(this)->prv_FindPlainClass(bis));
    }
    void prv_AddPlainClass(const Serializer& bis, unsigned int version);
    std::array<PlainClass, kPlainClassSlots> _plainClasses{};
    std::size_t _plainClassCount = 0;
    // The last object read was one of those.
    bool _lastObjectPlain = false;
    std::vector<const TypeInfo*> _classes;
    // The serializers registered with the library so far.
    std::vector<const Serializer*> _librarySerializers;
    std::vector<LoadedObject> _objects;
    std::vector<Load> _loads;
    std::optional<std::streamoff> _end;
    // The stream's buffer when it holds the whole text in memory.
    MemoryStreamBuf* _memory = nullptr;
    // The stream's state, reached without the stream's virtual base.
    std::ios& _state;
    LastPointer _lastPointer;
};

template <class T>
void InputArchive::load_override(T*& t)
{
    T* const before = t;
    t = nullptr;
    // The library names the class of a new pointer only for a polymorphic or
    // abstract declared type; any other declared type is registered already.
    prv_BeginPointer(reinterpret_cast<void**>(&t),
                     boost::is_polymorphic<T>::value || boost::serialization::is_abstract<T>::value);
    try
    {
        Base::load_override(t);
    }
    catch (...)
    {
        prv_EndPointer(false);
        t = before;
        throw;
    }
    prv_EndPointer(true);
}

template <class T>
void InputArchive::LoadShared(boost::shared_ptr<T>& t)
{
    T* read = nullptr;
    *this >> boost::serialization::make_nvp("px", read);
    const LastPointer last = _lastPointer;
    if (!read)
    {
        t.reset();
        return;
    }
    if (last.backReference)
    {
        // Only an object a shared pointer owns may be shared again: one read
        // through a plain pointer has an owner the archive does not know.
        const boost::shared_ptr<const void>& owner = _objects[static_cast<std::size_t>(last.objectId)].owner;
        if (!owner)
            throw boost::archive::archive_exception(boost::archive::archive_exception::input_stream_error,
                                                    "pointer to an object it may not share");
        t = boost::shared_ptr<T>(owner, read);
        return;
    }
    if constexpr (std::is_base_of<SharedCountRoom, T>::value)
    {
        // The library made it with the class's own `new`, which kept room
        // for the count.
        static_assert(boost::has_new_operator<T>::value && !BOOST_SERIALIZATION_DONT_USE_HAS_NEW_OPERATOR,
                      "the library would not make the object with the class's own new");
        t = AdoptShared(read);
    }
    else
        t.reset(read);
    if (last.objectId >= 0)
        _objects[static_cast<std::size_t>(last.objectId)].owner = t;
}

// Chosen over the library's own reader of shared pointers for this archive
// (found by argument-dependent look-up, and more specialised).
template <class T>
void load(InputArchive& ar, boost::shared_ptr<T>& t, const unsigned int version)
{
    if (version < 1)
        boost::serialization::load(ar, t, version); // the library's oldest layout, with its own helper
    else
        ar.LoadShared(t);
}
} // namespace srd::archive

BOOST_SERIALIZATION_REGISTER_ARCHIVE(srd::archive::InputArchive)
