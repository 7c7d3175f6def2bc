#include "platform/ProgramModule.h"

#include <wx/log.h>

#include <dlfcn.h>

#include <cstring>
#include <map>
#include <string>

std::mutex& ProgramModule::prv_Mutex()
{
    static std::mutex mutex;
    return mutex;
}

void* ProgramModule::Load(const char* fileName)
{
    std::lock_guard<std::mutex> lock(prv_Mutex());
    static std::map<std::string, void*> loaded;
    const auto found = loaded.find(fileName);
    if (found != loaded.end())
        return found->second;
    void* handle = nullptr;
    // The module lies beside the library this code is in, under a name of
    // one path component.
    Dl_info here{};
    if (!std::strchr(fileName, '/') && dladdr(reinterpret_cast<void*>(&ProgramModule::Load), &here) && here.dli_fname)
    {
        // A bare name would send dlopen through the library search path.
        const std::string library = here.dli_fname;
        const std::string::size_type slash = library.find_last_of('/');
        if (slash != std::string::npos)
        {
            const std::string path = library.substr(0, slash + 1) + fileName;
            handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!handle)
                wxLogDebug("ProgramModule: %s does not load: %s", fileName, dlerror());
        }
    }
    loaded.emplace(fileName, handle);
    return handle;
}

void* ProgramModule::prv_Symbol(void* module, const char* name)
{
    return module ? dlsym(module, name) : nullptr;
}
