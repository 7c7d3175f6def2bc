#pragma once
// Makes the printed page the display mode for the time of an output (the
// view on the screen stays as it is) and puts everything back afterwards:
// the display mode it found and the set, subset and count the document was
// at, with the view redrawn once.

#include "core/DrillTime.h"
#include "frame/commands/CommandIds.h"

namespace commands
{
class PrintHost;

class PrintedPageMode
{
public:
    static constexpr int kPrintedPage = cmd::kPrintLayout;

    explicit PrintedPageMode(PrintHost& host);
    ~PrintedPageMode();
    PrintedPageMode(const PrintedPageMode&) = delete;
    PrintedPageMode& operator=(const PrintedPageMode&) = delete;

private:
    PrintHost& _host;
    int _mode;
    DrillTime _position;
};
} // namespace commands
