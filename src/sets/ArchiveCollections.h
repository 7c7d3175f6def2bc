#pragma once
// Vectors in the archive library's standard collection form (element count,
// item version, then the elements), read with the count checked before
// anything is allocated. Vectors of owned plain pointers free what they
// already read when a later element fails, and refuse an element stored twice.

#include "core/ArchiveSupport.h"

#include <boost/archive/basic_archive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>

#include <memory>
#include <unordered_set>
#include <vector>

namespace srd::archive
{
template <class Archive, class T>
void SaveCollection(Archive& ar, const std::vector<T>& items)
{
    const boost::serialization::collection_size_type count(items.size());
    const boost::serialization::item_version_type itemVersion(boost::serialization::version<T>::value);
    ar << count;
    ar << itemVersion;
    for (const T& item : items)
        ar << item;
}

// Reads the header of a collection and returns its checked element count.
template <class Archive>
std::size_t LoadCollectionHeader(Archive& ar, const char* what, std::size_t limit)
{
    boost::serialization::collection_size_type count;
    ar >> count;
    const std::size_t checked = CheckCount(static_cast<long long>(static_cast<std::size_t>(count)), what, limit);
    if (ar.get_library_version() > boost::archive::library_version_type(3))
    {
        boost::serialization::item_version_type itemVersion(0);
        ar >> itemVersion;
    }
    return checked;
}

// Elements read by value (objects, shared pointers).
template <class Archive, class T>
void LoadCollection(Archive& ar, std::vector<T>& items, const char* what, std::size_t limit = kMaxCount)
{
    const std::size_t count = LoadCollectionHeader(ar, what, limit);
    std::vector<T> read;
    for (std::size_t i = 0; i < count; ++i)
    {
        read.emplace_back();
        ar >> read.back();
    }
    items.swap(read);
}

// Owned plain pointers; the vector must be empty. On an error the elements
// read so far are deleted and the error passes on.
template <class Archive, class T>
void LoadPointerCollection(Archive& ar, std::vector<T*>& items, const char* what, std::size_t limit = kMaxCount)
{
    const std::size_t count = LoadCollectionHeader(ar, what, limit);
    std::vector<std::unique_ptr<T>> read;
    std::unordered_set<T*> owned;
    for (std::size_t i = 0; i < count; ++i)
    {
        T* item = nullptr;
        ar >> item;
        if (!item)
            throw Error(std::string("archive: missing element of ") + what);
        // A pointer that refers back to an element already read would make
        // the collection own one object twice.
        if (!owned.insert(item).second)
            throw Error(std::string("archive: element of ") + what + " stored twice");
        read.emplace_back(item);
    }
    for (std::unique_ptr<T>& item : read)
        items.push_back(item.release());
}
} // namespace srd::archive
