#pragma once
// The pictograms of the tool bar, the view toggles, the timeline's buttons and
// the event tools, drawn by name into a square of the canvas in one ink.

#include "Canvas.h"

#include <string>

// Draws into the square of side `side` at (left, top) of the canvas. Names
// without a pictogram draw nothing and return false.
bool DrawIcon(Canvas& canvas, const TextPen& text, const std::string& name, double left, double top, double side,
              Rgba ink);
