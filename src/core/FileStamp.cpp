/*
 * Records a file's identity, size and modification time with one stat call, and compares two such
 * records.
 */
#include "core/FileStamp.h"

#include <sys/stat.h>

FileStamp FileStamp::Of(const wxString& path)
{
    FileStamp stamp;
    struct stat status;
    // Any failure of stat, not just a missing file, gives the stamp of no file.
    if (path.empty() || ::stat(path.fn_str(), &status) != 0)
        return stamp;
    stamp._exists = true;
    stamp._device = status.st_dev;
    stamp._inode = status.st_ino;
    stamp._size = status.st_size;
    stamp._modified = status.st_mtim;
    return stamp;
}

bool FileStamp::operator==(const FileStamp& other) const
{
    if (_exists != other._exists)
        return false;
    return !_exists || (_device == other._device && _inode == other._inode && _size == other._size &&
                        _modified.tv_sec == other._modified.tv_sec && _modified.tv_nsec == other._modified.tv_nsec);
}
