#pragma once
// Reads what the archive library writes for a std::vector<T*>, in its place
// (the same class information, count and elements), but bounds the count
// before anything is allocated (the library's own reader reserves room for any
// count a file names) and refuses null elements and elements stored twice.
// Elements stay owned by the caller's list, so a failed load frees what it had
// read; an element whose own data fails is freed by the archive
// (core/InputArchive.h).

#include "core/ArchiveSupport.h"

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/nvp.hpp>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

template <class T>
class PointerVectorReader
{
public:
    PointerVectorReader(std::vector<std::unique_ptr<T>>& items, const char* what,
                        std::size_t limit = srd::archive::kMaxCount)
        : _items(items), _what(what), _limit(limit)
    {
    }

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        boost::serialization::collection_size_type count;
        ar >> BOOST_SERIALIZATION_NVP(count);
        const std::size_t size =
            srd::archive::CheckCount(static_cast<long long>(std::size_t(count)), _what, _limit);
        if (boost::serialization::library_version_type(3) < ar.get_library_version())
        {
            boost::serialization::item_version_type item_version(0);
            ar >> BOOST_SERIALIZATION_NVP(item_version);
        }
        // Most lists are short: their elements are compared one by one, and
        // a set is built only for a long one.
        constexpr std::size_t kShortList = 16;
        const std::size_t first = _items.size();
        std::unordered_set<T*> read;
        for (std::size_t i = 0; i < size; ++i)
        {
            T* item = nullptr;
            ar >> boost::serialization::make_nvp("item", item);
            if (!item)
                throw srd::archive::Error(std::string("archive: missing element in ") + _what);
            // A pointer that refers back to an element already read would
            // make the list own one object twice.
            if (i == kShortList)
                for (std::size_t k = first; k < _items.size(); ++k)
                    read.insert(_items[k].get());
            const bool twice = i < kShortList ? prv_ReadBefore(first, item) : !read.insert(item).second;
            if (twice)
                throw srd::archive::Error(std::string("archive: element stored twice in ") + _what);
            _items.emplace_back(item);
        }
    }

private:
    bool prv_ReadBefore(std::size_t first, const T* item) const
    {
        for (std::size_t k = first; k < _items.size(); ++k)
            if (_items[k].get() == item)
                return true;
        return false;
    }

    std::vector<std::unique_ptr<T>>& _items;
    const char* _what;
    std::size_t _limit;
};
