#pragma once
// A module of the program's own: a shared library built beside the
// program's library (libstridera_lib.so) and loaded the first time a feature
// needs it, so the libraries under it stay out of the start. A module is
// looked for only in the folder of the program's library, by a fixed file
// name: no search path, setting or input decides what is loaded.

#include <mutex>

// Marks what a module exports; a module is built with everything else
// hidden, so its own code never binds to a namesake in the program.
#define STRIDERA_MODULE_EXPORT __attribute__((visibility("default")))

class ProgramModule
{
public:
    // The loaded module, or null when the file does not load (logged once).
    // Safe from any thread; a module stays loaded until the process ends.
    static void* Load(const char* fileName);
    // A function the module exports under that name; null when missing.
    template <class Function> static Function Find(void* module, const char* name)
    {
        return reinterpret_cast<Function>(prv_Symbol(module, name));
    }

private:
    static void* prv_Symbol(void* module, const char* name);
    static std::mutex& prv_Mutex();
};
