#pragma once
// Progress the program shows, recorded: each title it opens with, and each
// value with its message. An update answers "stop" where `stops` says so,
// in the order of the updates (true stops), and goes on once they are used.

#include "files/ProgressSink.h"

#include <wx/string.h>

#include <deque>
#include <memory>
#include <vector>

namespace testsupport
{
struct RecordedProgress : ProgressSink::Factory
{
    struct Sink : ProgressSink
    {
        explicit Sink(RecordedProgress& record) : record(record) {}
        bool Update(int value, const wxString& message) override
        {
            record.values.push_back(value);
            record.messages.push_back(message);
            if (record.stops.empty())
                return true;
            const bool stop = record.stops.front();
            record.stops.pop_front();
            return !stop;
        }
        RecordedProgress& record;
    };
    std::unique_ptr<ProgressSink> Open(wxWindow*, const wxString& title) override
    {
        titles.push_back(title);
        return std::make_unique<Sink>(*this);
    }
    std::deque<bool> stops;
    std::vector<wxString> titles;
    std::vector<int> values;
    std::vector<wxString> messages;
};
} // namespace testsupport
