/*
 * Stores six descriptive values through Boost serialization, with save and load walking them in
 * the same order. The defaults equal the member initialisers in Group, so an unread record
 * describes an ordinary blue group.
 */
#pragma once
// The plain record in which older drill files stored a group's descriptive
// data. It is only read, then copied into a group (Group::CopyFromGroupData).

#include "core/ArchiveSupport.h"
#include "core/Vector.h"

#include <boost/serialization/string.hpp>

#include <string>

class GroupData
{
public:
    std::string name;
    std::string label;
    bool fullDelete = false;
    bool shouldPop = true;
    bool transient = false;
    VECTOR4 colour{0.0f, 0.0f, 1.0f, 1.0f};

private:
    // Lets the library reach the private save and load.
    friend class boost::serialization::access;
    template <class Archive>
    void save(Archive& ar, unsigned int) const
    {
        // This sequence is part of the stored format: an archive that does not look up names
        // relies on load reading in the same order.
        ar << boost::serialization::make_nvp("name", name);
        ar << boost::serialization::make_nvp("label", label);
        ar << boost::serialization::make_nvp("fullDelete", fullDelete);
        ar << boost::serialization::make_nvp("shouldPop", shouldPop);
        ar << boost::serialization::make_nvp("transient", transient);
        ar << boost::serialization::make_nvp("colour", colour);
    }
    template <class Archive>
    void load(Archive& ar, unsigned int version)
    {
        // The version is checked before a single field is read.
        srd::archive::CheckVersion<GroupData>(version, "GroupData");
        ar >> boost::serialization::make_nvp("name", name);
        ar >> boost::serialization::make_nvp("label", label);
        ar >> boost::serialization::make_nvp("fullDelete", fullDelete);
        ar >> boost::serialization::make_nvp("shouldPop", shouldPop);
        ar >> boost::serialization::make_nvp("transient", transient);
        ar >> boost::serialization::make_nvp("colour", colour);
    }
    // Supplies the serialize member that calls save or load according to the archive's direction.
    BOOST_SERIALIZATION_SPLIT_MEMBER()
};

STRIDERA_ARCHIVE_CLASS(GroupData, 0)
