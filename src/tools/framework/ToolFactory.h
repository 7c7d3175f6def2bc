#pragma once
// The tools the registry can make, by id. Each tool folder adds its own tools
// (see ToolRegistration), so the registry knows no tool class.

#include <functional>
#include <memory>

class Tool;

// What a tool's constructor is given besides nothing: whether the print-mode
// tool was reached as the default tool of the printed page.
struct ToolCreation
{
    bool reachedAsDefault = false;
};

using ToolMaker = std::function<std::unique_ptr<Tool>(const ToolCreation&)>;

class ToolFactory
{
public:
    // Adds (or replaces) the maker of a tool id.
    static void Register(int id, ToolMaker maker);
    // The tool of the id; null when no folder registered one.
    static std::unique_ptr<Tool> Create(int id, const ToolCreation& creation);
    static bool IsRegistered(int id);
    // Forgets the maker of a tool id (a test's own tools).
    static void Unregister(int id);
};

// A file-level object of a tool folder that registers a tool at start-up.
struct ToolRegistration
{
    ToolRegistration(int id, ToolMaker maker) { ToolFactory::Register(id, std::move(maker)); }
};
