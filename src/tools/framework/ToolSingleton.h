#pragma once
// The tool registry, in the least form the document classes need: the tool
// mode, the current tool and its id. Creating tools by id and their panels
// come with the tool framework.

#include <memory>

class Tool;

class ToolSingleton
{
public:
    // Tool modes.
    static constexpr int kPerformerSelection = 1101;
    static constexpr int kFormSelection = 1102;
    static constexpr int kPaths = 1103;
    static constexpr int kGroups = 1104;

    static ToolSingleton* GetInstance();
    static ToolSingleton* Instance() { return GetInstance(); }
    static void DeleteInstance();

    int GetToolMode() const { return _toolMode; }
    // Modes outside 1100..1148 are ignored.
    void SetToolMode(int mode);

    // Makes the tool current under its id; null closes the current tool.
    // Stands in for opening a tool by id until the tools exist.
    void SetCurrentTool(std::unique_ptr<Tool> tool, int id);
    Tool* GetTool() const { return _tool.get(); }
    int GetToolId() const { return _toolId; }
    bool IsToolActive() const { return _tool != nullptr; }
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
