#pragma once
// Writes a list of values kept in another container exactly as the archive
// library writes a std::vector of them: the count, the item version and the
// elements, after the class information the vector carries. It must write
// every vector of its element type that an archive holds, as
// ValueVectorReader reads them.

#include "core/ArchiveSupport.h"

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/version.hpp>

template <class List>
class ValueVectorWriter
{
public:
    explicit ValueVectorWriter(const List& items) : _items(items) {}

    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        const boost::serialization::collection_size_type count(_items.size());
        ar << BOOST_SERIALIZATION_NVP(count);
        const boost::serialization::item_version_type item_version(
            boost::serialization::version<typename List::value_type>::value);
        ar << BOOST_SERIALIZATION_NVP(item_version);
        for (const auto& item : _items)
            ar << boost::serialization::make_nvp("item", item);
    }
    template <class Archive>
    void load(Archive&, unsigned int)
    {
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    const List& _items;
};
