#include "tools/framework/ToolFactory.h"

#include "tools/framework/Tool.h"

#include <map>

namespace
{
// Made on first use: registrations run during static initialisation, in no
// fixed order between files.
std::map<int, ToolMaker>& Makers()
{
    static std::map<int, ToolMaker> makers;
    return makers;
}
} // namespace

void ToolFactory::Register(int id, ToolMaker maker)
{
    Makers()[id] = std::move(maker);
}

std::unique_ptr<Tool> ToolFactory::Create(int id, const ToolCreation& creation)
{
    const auto maker = Makers().find(id);
    return maker == Makers().end() ? nullptr : maker->second(creation);
}

bool ToolFactory::IsRegistered(int id)
{
    return Makers().count(id) != 0;
}

void ToolFactory::Unregister(int id)
{
    Makers().erase(id);
}
