/*
 * Keeps named reset and destroy actions in registration order; a repeated name replaces the
 * actions in place, and destroying takes the entries out before running them last to first.
 */
#include "core/SingletonRegistry.h"

#include <string>
#include <vector>

namespace
{
struct Entry
{
    std::string name;
    SingletonRegistry::Action reset;
    SingletonRegistry::Action destroy;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}
} // namespace

void SingletonRegistry::Register(const char* name, Action reset, Action destroy)
{
    for (Entry& entry : Entries())
    {
        if (entry.name == name)
        {
            entry.reset = std::move(reset);
            entry.destroy = std::move(destroy);
            return;
        }
    }
    Entries().push_back({name, std::move(reset), std::move(destroy)});
}

void SingletonRegistry::ResetAll()
{
    for (Entry& entry : Entries())
    {
        if (entry.reset)
            entry.reset();
    }
}

void SingletonRegistry::DestroyAll()
{
    // Swapped out first, so an action that registers again adds to the emptied list, not to the
    // vector being walked.
    std::vector<Entry> entries;
    entries.swap(Entries());
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
    {
        if (it->destroy)
            it->destroy();
    }
}
