#include "core/OutputArchive.h"

#include <boost/archive/archive_exception.hpp>
#include <boost/archive/detail/archive_serializer_map.hpp>
#include <boost/archive/detail/basic_oserializer.hpp>

// The library's implementation templates, instantiated for this archive once.
#include <boost/archive/impl/archive_serializer_map.ipp>
#include <boost/archive/impl/basic_text_oarchive.ipp>
#include <boost/archive/impl/text_oarchive_impl.ipp>

#include <algorithm>
#include <charconv>
#include <limits>

namespace boost::archive
{
template class detail::archive_serializer_map<srd::archive::OutputArchive>;
template class basic_text_oarchive<srd::archive::OutputArchive>;
template class text_oarchive_impl<srd::archive::OutputArchive>;
} // namespace boost::archive

namespace srd::archive
{
OutputArchive::OutputArchive(std::ostream& os, unsigned int flags)
    : Base(os, flags), _buffer(std::make_unique<char[]>(kBufferSize))
{
    if (0 == (flags & boost::archive::no_header))
        init();
}

OutputArchive::~OutputArchive()
{
    // What was written before a failure goes out as the library's would; the
    // library's own end of line follows in its destructor.
    try
    {
        prv_Flush();
    }
    catch (...)
    {
        os.setstate(std::ios::badbit);
    }
}

void OutputArchive::prv_CheckStream() const
{
    // As the library: a stream that failed takes nothing more.
    if (os.fail())
        throw boost::archive::archive_exception(boost::archive::archive_exception::output_stream_error);
}

void OutputArchive::prv_Flush()
{
    const auto wanted = static_cast<std::streamsize>(_used);
    _used = 0;
    if (wanted > 0 && os.rdbuf()->sputn(_buffer.get(), wanted) != wanted)
        os.setstate(std::ios::badbit);
}

void OutputArchive::prv_Write(const char* text, std::size_t length)
{
    if (length > kBufferSize - _used)
    {
        prv_Flush();
        if (length > kBufferSize)
        {
            const auto wanted = static_cast<std::streamsize>(length);
            if (os.rdbuf()->sputn(text, wanted) != wanted)
                os.setstate(std::ios::badbit);
            return;
        }
    }
    std::copy_n(text, length, _buffer.get() + _used);
    _used += length;
}

void OutputArchive::put(char c)
{
    prv_CheckStream();
    if (_used == kBufferSize)
        prv_Flush();
    _buffer[_used++] = c;
}

void OutputArchive::prv_WriteText(std::size_t count, const void* bytes, std::size_t length)
{
    // As the library: the count of characters, one delimiter, their bytes.
    *this << count;
    newtoken();
    prv_Write(static_cast<const char*>(bytes), length);
}

void OutputArchive::save(const std::string& s)
{
    prv_WriteText(s.size(), s.data(), s.size());
}

void OutputArchive::save(const char* s)
{
    const std::size_t length = std::char_traits<char>::length(s);
    prv_WriteText(length, s, length);
}

void OutputArchive::save(const std::wstring& s)
{
    prv_WriteText(s.size(), s.data(), s.size() * sizeof(wchar_t));
}

void OutputArchive::save(const wchar_t* s)
{
    const std::size_t length = std::char_traits<wchar_t>::length(s);
    prv_WriteText(length, s, length * sizeof(wchar_t));
}

void OutputArchive::save_binary(const void* address, std::size_t count)
{
    prv_Flush();
    Base::save_binary(address, count);
}

template <class T>
void OutputArchive::prv_WriteNumber(T value)
{
    newtoken();
    prv_CheckStream();
    if (kBufferSize - _used < kNumberRoom)
        prv_Flush();
    char* const text = _buffer.get() + _used;
    std::to_chars_result end{};
    if constexpr (std::is_same_v<T, bool>)
    {
        // The library writes a bool as the number 0 or 1.
        text[0] = value ? '1' : '0';
        end.ptr = text + 1;
    }
    else if constexpr (std::is_floating_point_v<T>)
    {
        // The stream's form under the library: std::scientific with
        // max_digits10 digits, printf's "%.*e".
        end = std::to_chars(text, text + kNumberRoom, value, std::chars_format::scientific,
                            std::numeric_limits<T>::max_digits10);
    }
    else
    {
        end = std::to_chars(text, text + kNumberRoom, value);
    }
    _used += static_cast<std::size_t>(end.ptr - text);
}

template void OutputArchive::prv_WriteNumber(bool);
template void OutputArchive::prv_WriteNumber(short);
template void OutputArchive::prv_WriteNumber(unsigned short);
template void OutputArchive::prv_WriteNumber(int);
template void OutputArchive::prv_WriteNumber(unsigned int);
template void OutputArchive::prv_WriteNumber(long);
template void OutputArchive::prv_WriteNumber(unsigned long);
template void OutputArchive::prv_WriteNumber(long long);
template void OutputArchive::prv_WriteNumber(unsigned long long);
template void OutputArchive::prv_WriteNumber(float);
template void OutputArchive::prv_WriteNumber(double);

void OutputArchive::save(const boost::archive::version_type& t)
{
    prv_WriteNumber(static_cast<unsigned int>(t));
}

void OutputArchive::save(const boost::serialization::item_version_type& t)
{
    prv_WriteNumber(static_cast<unsigned int>(t));
}

void OutputArchive::save_object(const void* x, const Serializer& bos)
{
    // Once the library has written a class's information, an untracked
    // object of it is its data alone (what the library itself writes then).
    if (std::find(_plainClasses.begin(), _plainClasses.end(), &bos) != _plainClasses.end() &&
        !bos.tracking(get_flags()))
    {
        end_preamble();
        bos.save_object_data(*this, x);
        return;
    }
    Base::save_object(x, bos);
    if (!bos.tracking(get_flags()))
        _plainClasses.push_back(&bos);
}
} // namespace srd::archive
