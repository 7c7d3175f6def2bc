#pragma once
// How Stridera archives its classes. Every archived class follows these rules:
//
// * Its traits are declared right after the class with STRIDERA_ARCHIVE_CLASS:
//   class information is written, the class version is given, and the object
//   is never tracked, so every occurrence (also one reached through a plain
//   pointer) is written in full and read back as an object of its own.
// * A class that is archived through a shared pointer cannot be untracked
//   (Boost refuses it); such a class uses STRIDERA_ARCHIVE_SHARED_CLASS, which
//   tracks it only where it is serialized through a pointer.
// * A polymorphic class is exported under its plain class name:
//   STRIDERA_EXPORT_KEY(Class) in the header after the traits and
//   STRIDERA_EXPORT_IMPLEMENT(Class) in exactly one source file.
// * A float or double is written through srd::archive::Finite: Boost cannot
//   read back "nan" or "inf", so a non-finite value is written as 0 and a
//   warning is logged.
// * load and save read counts and sizes from the file; they are bounded with
//   srd::archive::CheckCount before anything is allocated, and a bad value
//   throws srd::archive::Error, which the reader of the file catches.
// * load checks the stored class version with srd::archive::CheckVersion:
//   Boost 1.74 reads an archive of a newer class version without complaint.
// * wxString fields use core/wxStringBoostSerialization.h (UTF-8 out; UTF-8,
//   else Windows-1252, in).

#include <boost/serialization/export.hpp>
#include <boost/serialization/extended_type_info_typeid.hpp>
#include <boost/serialization/level.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/tracking.hpp>
#include <boost/serialization/version.hpp>

#include <cstddef>
#include <stdexcept>
#include <string>

#define STRIDERA_ARCHIVE_CLASS(T, version)                                        \
    BOOST_CLASS_IMPLEMENTATION(T, boost::serialization::object_class_info)         \
    BOOST_CLASS_TRACKING(T, boost::serialization::track_never)                      \
    BOOST_CLASS_VERSION(T, version)

#define STRIDERA_ARCHIVE_SHARED_CLASS(T, version)                                 \
    BOOST_CLASS_IMPLEMENTATION(T, boost::serialization::object_class_info)         \
    BOOST_CLASS_TRACKING(T, boost::serialization::track_selectively)                \
    BOOST_CLASS_VERSION(T, version)

#define STRIDERA_EXPORT_KEY(T) BOOST_CLASS_EXPORT_KEY2(T, #T)
#define STRIDERA_EXPORT_IMPLEMENT(T) BOOST_CLASS_EXPORT_IMPLEMENT(T)

namespace srd::archive
{
// Raised by a load function that finds a value it must not use.
class Error : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The value itself when finite, else 0 with a logged warning naming `what`.
float Finite(float value, const char* what);
double Finite(double value, const char* what);

// Largest element count any archived container of the program may hold.
constexpr std::size_t kMaxCount = 1000000;

// Throws srd::archive::Error when a count read from an archive is negative or
// larger than `limit`; returns it as a size otherwise.
std::size_t CheckCount(long long count, const char* what, std::size_t limit = kMaxCount);

// Throws srd::archive::Error when an archive stores a class version newer than
// the one this program writes (a file from a newer program).
void CheckVersion(unsigned int stored, unsigned int current, const char* what);

// The same against the class version declared for T.
template <class T>
void CheckVersion(unsigned int stored, const char* what)
{
    CheckVersion(stored, boost::serialization::version<T>::value, what);
}
} // namespace srd::archive
