#pragma once
// The names the performer list draws its parts under for the field view's
// pick, and reads back from a hit. The selection widgets name themselves
// (WidgetRotate, WidgetExpand, WidgetSlant).

namespace performerpick
{
constexpr unsigned int kPerformer = 200;
constexpr unsigned int kPathTo = 320;
constexpr unsigned int kPathFrom = 321;
constexpr unsigned int kGroup = 1081;
} // namespace performerpick
