#include "core/JpegScans.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace
{
unsigned JpegByte(const std::string& bytes, std::size_t at)
{
    return static_cast<unsigned char>(bytes[at]);
}

// How the JPEG library reads what follows a marker between segments.
enum class Segment
{
    // Stuffed bytes, fill, restart markers, a second start of image and every
    // marker the library stops on or passes over to the next marker.
    Alone,
    // Passed by its length, however small: a length of 0 or 1 passes only
    // the length field (comments, application segments, DNL).
    Skipped,
    // Read field by field: the library stops where the length and the
    // fields disagree, so a length below 2 ends its reading.
    Read,
    End,
};

Segment SegmentOf(unsigned marker)
{
    if (marker == 0xD9)
        return Segment::End;
    if ((marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE || marker == 0xDC)
        return Segment::Skipped;
    // The frames the library decodes, the tables, the restart interval and
    // the scans.
    switch (marker)
    {
    case 0xC0:
    case 0xC1:
    case 0xC2:
    case 0xC9:
    case 0xCA:
    case 0xC4:
    case 0xCC:
    case 0xDB:
    case 0xDD:
    case 0xDA:
        return Segment::Read;
    default:
        return Segment::Alone;
    }
}

bool IsFrameMarker(unsigned marker)
{
    return marker == 0xC0 || marker == 0xC1 || marker == 0xC2 || marker == 0xC9 || marker == 0xCA;
}

// A progressive frame's scans each walk a band of the coefficients; the
// scans of a sequential frame walk every coefficient, whatever band they name.
bool IsProgressiveFrame(unsigned marker)
{
    return marker == 0xC2 || marker == 0xCA;
}

// The frame's components and the blocks each has in the whole picture.
class JpegFrame
{
public:
    // From the segment after the frame marker's length field.
    void Read(const std::string& bytes, std::size_t at, std::size_t length, bool progressive)
    {
        _components.clear();
        _progressive = progressive;
        if (length < 8)
            return;
        const long long height = (JpegByte(bytes, at + 1) << 8) | JpegByte(bytes, at + 2);
        const long long width = (JpegByte(bytes, at + 3) << 8) | JpegByte(bytes, at + 4);
        const std::size_t count = std::min<std::size_t>(JpegByte(bytes, at + 5), (length - 8) / 3);
        int widest = 1;
        int tallest = 1;
        for (std::size_t i = 0; i < count; ++i)
        {
            const unsigned sampling = JpegByte(bytes, at + 7 + 3 * i);
            // The library refuses factors outside 1..4; counted as 4.
            const int across = std::clamp(static_cast<int>(sampling >> 4), 1, 4);
            const int down = std::clamp(static_cast<int>(sampling & 0x0F), 1, 4);
            _components.push_back({JpegByte(bytes, at + 6 + 3 * i), across, down});
            widest = std::max(widest, across);
            tallest = std::max(tallest, down);
        }
        _unitsAcross = (width + 8LL * widest - 1) / (8LL * widest);
        _unitsDown = (height + 8LL * tallest - 1) / (8LL * tallest);
        _largest = static_cast<long long>(widest) * tallest;
    }

    // The blocks of the component of that id (the largest of those that
    // share it); a component the frame does not have is counted as the
    // largest one.
    long long Blocks(unsigned id) const
    {
        long long perUnit = 0;
        for (const Component& component : _components)
            if (component.id == id)
                perUnit = std::max(perUnit, static_cast<long long>(component.across) * component.down);
        return _unitsAcross * _unitsDown * (perUnit > 0 ? perUnit : _largest);
    }

    bool Progressive() const { return _progressive; }

private:
    struct Component
    {
        unsigned id;
        int across;
        int down;
    };
    std::vector<Component> _components;
    long long _unitsAcross = 0;
    long long _unitsDown = 0;
    long long _largest = 0;
    bool _progressive = false;
};

// The coefficients a scan walks, from the segment after its length field:
// its band in each block of its components.
long long ScanCoefficients(const std::string& bytes, std::size_t at, std::size_t length, const JpegFrame& frame)
{
    const std::size_t count = JpegByte(bytes, at);
    if (length < 4 + 2 * count)
        return 0;
    const unsigned first = JpegByte(bytes, at + 1 + 2 * count);
    const unsigned last = JpegByte(bytes, at + 2 + 2 * count);
    long long band = 64;
    if (frame.Progressive())
        band = last >= first ? std::min(last - first + 1, 64u) : 1;
    long long blocks = 0;
    for (std::size_t i = 0; i < count; ++i)
        blocks += frame.Blocks(JpegByte(bytes, at + 1 + 2 * i));
    return blocks * band;
}

// The marker after `at`, as the library finds it: bytes up to a 0xFF are
// passed, then fill bytes 0xFF; -1 when the file ends first.
int NextMarker(const std::string& bytes, std::size_t& at)
{
    while (at < bytes.size() && JpegByte(bytes, at) != 0xFF)
        ++at;
    while (at < bytes.size() && JpegByte(bytes, at) == 0xFF)
        ++at;
    if (at >= bytes.size())
        return -1;
    return static_cast<int>(JpegByte(bytes, at++));
}
} // namespace

JpegScans::Work JpegScans::Measure(const std::string& bytes)
{
    Work work;
    JpegFrame frame;
    std::size_t at = 2;
    for (;;)
    {
        const int found = NextMarker(bytes, at);
        if (found < 0)
            return work;
        const unsigned marker = static_cast<unsigned>(found);
        const Segment segment = SegmentOf(marker);
        if (segment == Segment::Alone)
            continue;
        if (segment == Segment::End || at + 2 > bytes.size())
            return work;
        const std::size_t length = (JpegByte(bytes, at) << 8) | JpegByte(bytes, at + 1);
        if (length < 2 && segment == Segment::Skipped)
        {
            at += 2;
            continue;
        }
        if (length < 2 || length > bytes.size() - at)
            return work;
        if (IsFrameMarker(marker))
            frame.Read(bytes, at + 2, length, IsProgressiveFrame(marker));
        else if (marker == 0xDA && length >= 3)
        {
            ++work.scans;
            work.coefficients += ScanCoefficients(bytes, at + 2, length - 2, frame);
        }
        at += length;
    }
}

wxString JpegScans::Refusal(const Work& work)
{
    if (work.scans > kMaxScans)
        return wxString::Format(_("it is stored in %d scans; at most %d are read"), work.scans, kMaxScans);
    if (work.coefficients > kMaxCoefficients)
        return wxString::Format(_("its %d scans would have its decoder work through %lld values; at most %lld are "
                                  "read"),
                                work.scans, work.coefficients, kMaxCoefficients);
    return wxString();
}
