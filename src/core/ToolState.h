#pragma once
// What model code asks of the tools: the tool mode, the current tool, whether
// it holds the mouse, and opening a tool by id. The default asks the tool
// registry; tests set the registry's state or install a double.

#include <boost/shared_ptr.hpp>

#include <memory>

class Performer;

class ToolState
{
public:
    // Tool modes.
    static constexpr int kPerformerSelection = 1101;
    static constexpr int kFormSelection = 1102;
    static constexpr int kPaths = 1103;
    static constexpr int kGroups = 1104;

    virtual ~ToolState() = default;

    virtual int GetToolMode() const = 0;
    // The id of the current tool, 0 for none.
    virtual int GetToolId() const = 0;
    // A tool is active and holds the mouse exclusively.
    virtual bool IsMouseExclusive() const = 0;
    // Makes the tool of the id current; true when it then is.
    virtual bool OpenTool(int id) = 0;
    // Whether a tool (the start page among them) is current and not being
    // switched.
    virtual bool IsToolActive() const { return GetToolId() != 0; }
    // Closes the current tool for the default one (the start page); false
    // when the current tool will not close.
    virtual bool OpenDefaultTool() { return OpenTool(0); }
    // Hands a path picked on the field to the current paths tool: the
    // performer and the (set, subset) the path leads out of.
    virtual void ShowPathInTool(const boost::shared_ptr<Performer>& performer, int set, int subset) {}

    // The tool registry (SeamSlot<ToolState>).
    static std::unique_ptr<ToolState> MakeDefault();
};
