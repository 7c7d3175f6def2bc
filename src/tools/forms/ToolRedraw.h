#pragma once
// The redraw a tool's handler asks for after it changed the document: the
// main window's views, when there is a main window.

namespace toolredraw
{
void UpdateDisplay();
} // namespace toolredraw
