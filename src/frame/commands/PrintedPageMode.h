#pragma once
// Shows the printed page for the time of an output and puts everything back
// afterwards: the display mode it found and the set, subset and count the
// document was at.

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
