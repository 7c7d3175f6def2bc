#pragma once
// Reads what the archive library writes for a std::vector of values, in its
// place (the same count, item version and elements), into a std::vector or
// another list with the same interface, but bounds the count before anything
// is allocated: the library's own reader reserves room for any count a file
// names. Like the vector, the reader carries class information, so it must
// read every vector of its element type that an archive holds.
//
// The list is emptied and each element read where it stays: when the archive
// fails, the list holds the elements read before, for its owner to drop.

#include "core/ArchiveSupport.h"

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/nvp.hpp>

#include <vector>

template <class T, class List = std::vector<T>>
class ValueVectorReader
{
public:
    ValueVectorReader(List& items, const char* what, long long limit)
        : _items(items), _what(what), _limit(limit)
    {
    }

    template <class Archive>
    void serialize(Archive& ar, unsigned int)
    {
        boost::serialization::collection_size_type count;
        ar >> BOOST_SERIALIZATION_NVP(count);
        const std::size_t size =
            srd::archive::CheckCount(static_cast<long long>(std::size_t(count)), _what, static_cast<std::size_t>(_limit));
        if (boost::serialization::library_version_type(3) < ar.get_library_version())
        {
            boost::serialization::item_version_type item_version(0);
            ar >> BOOST_SERIALIZATION_NVP(item_version);
        }
        _items.clear();
        for (std::size_t i = 0; i < size; ++i)
        {
            _items.emplace_back();
            ar >> boost::serialization::make_nvp("item", _items.back());
        }
    }

private:
    List& _items;
    const char* _what;
    long long _limit;
};
