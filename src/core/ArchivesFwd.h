#pragma once
// The archive types every persisted class of the program reads and writes,
// declared without pulling in the archive library's headers.

namespace boost::archive
{
class text_oarchive;
} // namespace boost::archive

namespace srd::archive
{
// The library's text archive format, read with every length, count and id
// checked (core/InputArchive.h).
class InputArchive;
using OutputArchive = boost::archive::text_oarchive;
} // namespace srd::archive
