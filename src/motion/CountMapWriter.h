#pragma once
// Writes a count control's map exactly as the archive library writes a
// std::map<short, CountObject*>: the count, the item version and each
// (count, object) pair, after the class information the map carries. It
// writes every such map an archive holds, as CountMapReader reads them.

#include "core/ArchiveSupport.h"
#include "motion/CountObject.h"

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/split_member.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/version.hpp>

#include <utility>

template <class Map>
class CountMapWriter
{
public:
    explicit CountMapWriter(const Map& map) : _map(map) {}

    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        using Item = std::pair<const short, CountObject*>;
        const boost::serialization::collection_size_type count(_map.size());
        ar << BOOST_SERIALIZATION_NVP(count);
        const boost::serialization::item_version_type item_version(boost::serialization::version<Item>::value);
        ar << BOOST_SERIALIZATION_NVP(item_version);
        for (const auto& entry : _map)
        {
            const Item item(entry.first, entry.second);
            ar << boost::serialization::make_nvp("item", item);
        }
    }
    template <class Archive>
    void load(Archive&, unsigned int)
    {
    }
    BOOST_SERIALIZATION_SPLIT_MEMBER()

private:
    const Map& _map;
};
