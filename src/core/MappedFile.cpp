#include "core/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

MappedFile::MappedFile(const wxString& path)
{
    // The name as the system holds it, also where it is not UTF-8.
    const int file = open(path.fn_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return;
    struct stat status
    {
    };
    const long page = sysconf(_SC_PAGESIZE);
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0 && page > 0 &&
        status.st_size % page != 0)
    {
        const auto size = static_cast<std::size_t>(status.st_size);
        // All pages at once: one call rather than a fault for each.
        void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file, 0);
        if (data != MAP_FAILED)
        {
            _data = data;
            _size = size;
        }
    }
    close(file);
}

MappedFile::~MappedFile()
{
    if (_data)
        munmap(_data, _size);
}
