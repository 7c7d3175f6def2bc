#pragma once
// The archive types every persisted class of the program reads and writes,
// declared without pulling in the archive library's headers.

namespace srd::archive
{
// The library's text archive format, read with every length, count and id
// checked (core/InputArchive.h).
class InputArchive;
// The same format written, numbers formatted without the stream
// (core/OutputArchive.h).
class OutputArchive;
} // namespace srd::archive
