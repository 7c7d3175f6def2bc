/*
 * Unpacks OpenGL selection records and picks the one whose key stands earliest in a fixed list.
 * The constructor does all the reading and gives each hit its key; the later query only searches,
 * so it may be repeated.
 */
#include "view/PriorityHitList.h"

#include <wx/log.h>

#include <algorithm>
#include <stdexcept>

namespace
{
constexpr int kToolName = 800;
constexpr int kFormName = 201;
constexpr std::size_t kHeaderWords = 3;
} // namespace

PriorityHitList::PriorityHitList(int hitCount, const unsigned int* buffer, std::size_t bufferSize)
    // The tool's own drawing first, then the form handles, the selection's
    // handles, the performers and the form lines.
    : _priority{kToolName, 1, 902, 0, 909, 2, 3, 200, 525, 526, 527}
{
    std::size_t at = 0;
    for (int i = 0; i < hitCount && buffer && at + kHeaderWords <= bufferSize; ++i)
    {
        const std::size_t count = buffer[at];
        // The loop's test has made sure the header fits, so the subtraction cannot wrap, while
        // adding a huge count could. With 10 words and a record at 4, 3 words are left for names,
        // and a count of 4 ends the reading.
        if (count > bufferSize - at - kHeaderWords)
        {
            wxLogWarning("PriorityHitList: hit record %d runs past the selection buffer", i);
            break;
        }
        HitRecord hit;
        hit.minDepth = static_cast<double>(buffer[at + 1]);
        hit.maxDepth = static_cast<double>(buffer[at + 2]);
        for (std::size_t n = 0; n < count; ++n)
            hit.names.push_back(static_cast<int>(buffer[at + kHeaderWords + n]));
        at += kHeaderWords + count;
        _hits.push_back(std::move(hit));
    }
    for (HitRecord& hit : _hits)
        hit.key = prv_Key(hit.names);
}

// The names 5, 909 give 909. Under the form name the key lies two places deeper: 5, 201, 7, 525
// give 525.
int PriorityHitList::prv_Key(const std::vector<int>& names)
{
    if (!names.empty() && names[0] == kToolName)
        return kToolName;
    if (names.size() < 2)
        return -1;
    if (names[1] != kFormName)
        return names[1];
    return names.size() > 3 ? names[3] : -1;
}

std::vector<int> PriorityHitList::GetHighestPriorityIndex() const
{
    if (_hits.empty())
    {
        wxLogError("PriorityHitList::GetHighestPriorityIndex Candidate list is empty.");
        throw std::range_error("Hitlist is empty");
    }
    if (_hits.size() == 1)
        return _hits.front().names;
    const HitRecord* winner = nullptr;
    // Starts past the last position, so a key not in the list cannot win; if none is listed, the
    // first hit is taken.
    std::size_t best = _priority.size();
    for (const HitRecord& hit : _hits)
    {
        const auto found = std::find(_priority.begin(), _priority.end(), hit.key);
        const auto position = static_cast<std::size_t>(found - _priority.begin());
        if (position < best)
        {
            best = position;
            winner = &hit;
        }
    }
    return winner ? winner->names : _hits.front().names;
}
