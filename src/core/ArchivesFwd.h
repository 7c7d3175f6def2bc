#pragma once
// The archive types every persisted class of the program reads and writes,
// declared without pulling in the archive library's headers.

namespace boost::archive
{
class text_iarchive;
class text_oarchive;
} // namespace boost::archive

namespace srd::archive
{
using InputArchive = boost::archive::text_iarchive;
using OutputArchive = boost::archive::text_oarchive;
} // namespace srd::archive
