#pragma once
// Writes a list kept in another container exactly as the archive library
// writes a standard collection: the count, the item version and the
// elements, after the class information the collection carries. Item is
// the collection's element type: a std::vector's value, or a std::map's
// (const key, value) pair. The writer must take the place of every such
// collection an archive holds, as its reader does when reading them.

#include "core/ArchiveSupport.h"

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/version.hpp>

template <class List, class Item = typename List::value_type>
class CollectionWriter
{
public:
    explicit CollectionWriter(const List& items) : _items(items) {}

    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        const boost::serialization::collection_size_type count(_items.size());
        ar << BOOST_SERIALIZATION_NVP(count);
        const boost::serialization::item_version_type item_version(boost::serialization::version<Item>::value);
        ar << BOOST_SERIALIZATION_NVP(item_version);
        for (const auto& element : _items)
        {
            const Item& item = element;
            ar << boost::serialization::make_nvp("item", item);
        }
    }
    template <class Archive>
    void load(Archive&, unsigned int)
    {
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    const List& _items;
};
