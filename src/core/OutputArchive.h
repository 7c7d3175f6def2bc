#pragma once
// The text archive every persisted class of the program is written to. It
// writes exactly the bytes of the library's text archive, but formats its
// numbers with std::to_chars straight into the stream's buffer, without the
// stream's per-value sentry, locale and printf underneath. Floating-point
// values keep the library's form: scientific, with max_digits10 digits after
// the point.
//
// Bytes gather in the archive's own buffer and go to the stream in large
// blocks, not one virtual call per token; the buffer is flushed before any
// value the library writes to the stream itself, and when the archive ends.
//
// An object whose class is untracked and whose class information is already
// in the archive is written as its data alone, found by its serializer's
// address rather than by the library's look-up of the class by name.

#include "core/ArchiveNumber.h"
#include "core/ArchivesFwd.h"

#include <boost/archive/detail/register_archive.hpp>

// The library's text archive header also registers its own text_oarchive,
// which would instantiate every exported class for an archive no class saves
// to: only this archive is registered.
#pragma push_macro("BOOST_SERIALIZATION_REGISTER_ARCHIVE")
#undef BOOST_SERIALIZATION_REGISTER_ARCHIVE
#define BOOST_SERIALIZATION_REGISTER_ARCHIVE(Archive)
#include <boost/archive/text_oarchive.hpp>
#pragma pop_macro("BOOST_SERIALIZATION_REGISTER_ARCHIVE")
#include <boost/serialization/item_version_type.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <type_traits>
#include <vector>

namespace srd::archive
{
class OutputArchive : public boost::archive::text_oarchive_impl<OutputArchive>
{
    using Base = boost::archive::text_oarchive_impl<OutputArchive>;
    using Serializer = boost::archive::detail::basic_oserializer;

public:
    explicit OutputArchive(std::ostream& os, unsigned int flags = 0);
    ~OutputArchive() override;

    // Entry point the library calls on the archive's own type for every
    // object written by value.
    void save_object(const void* x, const Serializer& bos);
    // One delimiter character, as the library writes between tokens.
    void put(char c);

#ifndef BOOST_NO_MEMBER_TEMPLATE_FRIENDS
protected:
    friend class boost::archive::detail::interface_oarchive<OutputArchive>;
    friend class boost::archive::basic_text_oarchive<OutputArchive>;
    friend class boost::archive::save_access;
#endif
    using Base::save;
    template <class T>
    void save(const T& t)
    {
        if constexpr (IsFastNumber<T>::value)
            prv_WriteNumber(t);
        else if constexpr (std::is_base_of_v<boost::archive::class_id_type, T>)
            prv_WriteNumber(static_cast<int>(static_cast<std::int_least16_t>(t)));
        else if constexpr (std::is_base_of_v<boost::archive::object_id_type, T>)
            prv_WriteNumber(static_cast<unsigned int>(static_cast<std::uint_least32_t>(t)));
        else if constexpr (std::is_same_v<T, boost::archive::tracking_type>)
            prv_WriteNumber(static_cast<bool>(t));
        else
        {
            // The library writes these to the stream itself: what waits
            // in the buffer goes first.
            newtoken();
            prv_Flush();
            boost::archive::basic_text_oprimitive<std::ostream>::save(t);
        }
    }
    void save(const boost::archive::version_type& t);
    void save(const boost::serialization::item_version_type& t);
    void save(const std::string& s);
    void save(const char* s);
    void save(const std::wstring& s);
    void save(const wchar_t* s);

public:
    void save_binary(const void* address, std::size_t count);

private:
    template <class T>
    void prv_WriteNumber(T value);
    void prv_Write(const char* text, std::size_t length);
    void prv_Flush();
    void prv_WriteText(std::size_t count, const void* bytes, std::size_t length);
    void prv_CheckStream() const;

    static constexpr std::size_t kBufferSize = 1 << 16;
    // Room for the longest number to_chars writes.
    static constexpr std::size_t kNumberRoom = 64;
    std::unique_ptr<char[]> _buffer;
    std::size_t _used = 0;

    // Serializers of untracked classes whose information the archive holds.
    std::vector<const Serializer*> _plainClasses;
};
} // namespace srd::archive

BOOST_SERIALIZATION_REGISTER_ARCHIVE(srd::archive::OutputArchive)
