#pragma once
// Captures what is logged while it lives, so tests can check that a damaged
// input was reported (and at which level) without pinning the exact text.

#include <wx/log.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace testsupport
{
class LogCapture : public wxLog
{
public:
    LogCapture() : _previous(wxLog::SetActiveTarget(this)) {}
    ~LogCapture() override { wxLog::SetActiveTarget(_previous); }

    int Count(wxLogLevel level) const
    {
        int n = 0;
        for (const auto& record : _records)
            n += record.first == level ? 1 : 0;
        return n;
    }

    bool Contains(const std::string& text) const
    {
        for (const auto& record : _records)
            if (record.second.find(text) != std::string::npos)
                return true;
        return false;
    }

    bool Contains(const std::string& text, wxLogLevel level) const
    {
        for (const auto& record : _records)
            if (record.first == level && record.second.find(text) != std::string::npos)
                return true;
        return false;
    }

    // The length of the longest message of any level.
    size_t LongestMessage() const
    {
        size_t longest = 0;
        for (const auto& record : _records)
            longest = std::max(longest, record.second.size());
        return longest;
    }

    // The messages of the level, one a line, for a failure message.
    std::string Messages(wxLogLevel level) const
    {
        std::string text;
        for (const auto& record : _records)
            if (record.first == level)
                text += record.second + "\n";
        return text;
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo&) override
    {
        _records.emplace_back(level, std::string(message.utf8_str()));
    }

private:
    wxLog* _previous;
    std::vector<std::pair<wxLogLevel, std::string>> _records;
};
} // namespace testsupport
