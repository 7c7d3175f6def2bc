#pragma once
// Reads what the archive library writes for a std::vector<T*>, in its place
// (the same class information, count and elements), but bounds the count
// before anything is allocated and refuses null elements: the library's own
// reader reserves room for any count a file names. Elements stay owned by the
// caller's list, so a failed load frees what it had read; an element whose own
// data fails is freed by the archive (core/InputArchive.h).

#include "core/ArchiveSupport.h"

#include <boost/serialization/collection_size_type.hpp>
#include <boost/serialization/item_version_type.hpp>
#include <boost/serialization/library_version_type.hpp>
#include <boost/serialization/nvp.hpp>

#include <memory>
#include <string>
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
        for (std::size_t i = 0; i < size; ++i)
        {
            T* item = nullptr;
            ar >> boost::serialization::make_nvp("item", item);
            if (!item)
                throw srd::archive::Error(std::string("archive: missing element in ") + _what);
            _items.emplace_back(item);
        }
    }

private:
    std::vector<std::unique_ptr<T>>& _items;
    const char* _what;
    std::size_t _limit;
};
