#pragma once
// The archive types of the program. Every reader and writer of an archive
// names srd::archive::InputArchive / OutputArchive, never the library's types,
// so one definition decides how every file is read.

#include "core/ArchivesFwd.h"
#include "core/InputArchive.h"

#include "core/OutputArchive.h"
