#pragma once
// Archive encodings the forms share: fixed arrays and vectors of owned
// object pointers, written exactly as the archive library writes them but
// read with their counts checked before anything is allocated.

#include "core/ArchiveSupport.h"

#include <boost/archive/basic_archive.hpp>
#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace formarchive
{
template <class Archive, class T, std::size_t N>
void SaveArray(Archive& ar, const T (&items)[N])
{
    const boost::serialization::collection_size_type count(N);
    ar << count;
    for (const T& item : items)
        ar << item;
}

// A stored count above N fails the load, as the archive library does.
template <class Archive, class T, std::size_t N>
void LoadArray(Archive& ar, T (&items)[N], const char* what)
{
    boost::serialization::collection_size_type count;
    ar >> count;
    if (count > N)
        throw srd::archive::Error(std::string(what) + ": array of " + std::to_string(std::size_t(count)) +
                                  " elements for " + std::to_string(N));
    for (std::size_t i = 0; i < count; ++i)
        ar >> items[i];
}

template <class Archive, class T>
void SavePointers(Archive& ar, const std::vector<std::unique_ptr<T>>& items)
{
    const boost::serialization::collection_size_type count(items.size());
    ar << count;
    const boost::serialization::item_version_type itemVersion(0);
    ar << itemVersion;
    for (const auto& item : items)
    {
        const T* pointer = item.get();
        ar << pointer;
    }
}

// Null elements are refused: every element must be an object.
template <class Archive, class T>
void LoadPointers(Archive& ar, std::vector<std::unique_ptr<T>>& items, const char* what, std::size_t limit)
{
    boost::serialization::collection_size_type count;
    ar >> count;
    const std::size_t n = srd::archive::CheckCount(static_cast<long long>(std::size_t(count)), what, limit);
    if (boost::archive::library_version_type(3) < ar.get_library_version())
    {
        boost::serialization::item_version_type itemVersion(0);
        ar >> itemVersion;
    }
    std::vector<std::unique_ptr<T>> loaded;
    for (std::size_t i = 0; i < n; ++i)
    {
        T* pointer = nullptr;
        ar >> pointer;
        if (!pointer)
            throw srd::archive::Error(std::string(what) + ": missing element");
        loaded.emplace_back(pointer);
    }
    items = std::move(loaded);
}
} // namespace formarchive
