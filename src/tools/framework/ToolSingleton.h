#pragma once
// The tool registry, in the least form the document classes need: the tool
// mode, the current tool and its id. Creating tools by id and their panels
// come with the tool framework; until then switching by id records the id.

#include <memory>

#include "core/ToolState.h"

class Tool;

class ToolSingleton
{
public:
    // Tool modes.
    static constexpr int kPerformerSelection = ToolState::kPerformerSelection;
    static constexpr int kFormSelection = ToolState::kFormSelection;
    static constexpr int kPaths = ToolState::kPaths;
    static constexpr int kGroups = ToolState::kGroups;

    // Tool ids the registry opens by itself.
    static constexpr int kDefaultTool = 0;
    static constexpr int kPrintModeTool = 700;
    static constexpr int kWelcomeTool = 899;
    static constexpr int kPathsTool = 1103;

    static ToolSingleton* GetInstance();
    static ToolSingleton* Instance() { return GetInstance(); }
    static void DeleteInstance();

    int GetToolMode() const { return _toolMode; }
    // Modes outside 1100..1148 are ignored.
    void SetToolMode(int mode);

    // Makes the tool current under its id; null closes the current tool.
    // Stands in for opening a tool by id until the tools exist.
    void SetCurrentTool(std::unique_ptr<Tool> tool, int id);
    // Closes the current tool and makes the tool of the id current; 0 and
    // the welcome tool's id open the default tool. The current tool's id
    // only refreshes it. The tool itself is not made here yet: the id is
    // recorded and the tool stays empty.
    bool SetTool(int id);
    // The print mode tool while the page view shows, the paths tool in the
    // paths mode, else the welcome tool.
    int GetDefaultToolId() const;
    Tool* GetTool() const { return _tool.get(); }
    int GetToolId() const { return _toolId; }
    // A tool id is set.
    bool IsToolActive() const { return _tool != nullptr || _toolId != 0; }
    bool IsCurrentTool(int id) const { return _tool && _toolId == id; }

    // A tool is active and holds the mouse exclusively.
    bool ToolIsMouseExclusive() const;
    // Refreshes the current tool's panel.
    void UpdateToolDisplay();

private:
    ToolSingleton() = default;
    ToolSingleton(const ToolSingleton&) = delete;
    ToolSingleton& operator=(const ToolSingleton&) = delete;

    int _toolId = 0;
    std::unique_ptr<Tool> _tool;
    int _toolMode = kPerformerSelection;

    static ToolSingleton* s_instance;
};
