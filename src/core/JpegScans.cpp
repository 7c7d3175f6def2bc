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

// A frame header's marker: SOF0 to SOF15 but for DHT, JPG and DAC.
bool IsFrameMarker(unsigned marker)
{
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// The frame's components and the blocks each has in the whole picture.
class JpegFrame
{
public:
    // From the segment after the frame marker's length field.
    void Read(const std::string& bytes, std::size_t at, std::size_t length)
    {
        _components.clear();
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

    // The blocks of the component of that id; a component the frame does
    // not have is counted as the largest one.
    long long Blocks(unsigned id) const
    {
        long long perUnit = _largest;
        for (const Component& component : _components)
            if (component.id == id)
                perUnit = static_cast<long long>(component.across) * component.down;
        return _unitsAcross * _unitsDown * perUnit;
    }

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
    const long long band = last >= first ? std::min(last - first + 1, 64u) : 1;
    long long blocks = 0;
    for (std::size_t i = 0; i < count; ++i)
        blocks += frame.Blocks(JpegByte(bytes, at + 1 + 2 * i));
    return blocks * band;
}

// The marker after `at`, as the library finds it: bytes up to a 0xFF are
// passed, then fill bytes 0xFF; 0 when the file ends first.
unsigned NextMarker(const std::string& bytes, std::size_t& at)
{
    while (at < bytes.size() && JpegByte(bytes, at) != 0xFF)
        ++at;
    while (at < bytes.size() && JpegByte(bytes, at) == 0xFF)
        ++at;
    if (at >= bytes.size())
        return 0;
    return JpegByte(bytes, at++);
}
} // namespace

JpegScans::Work JpegScans::Measure(const std::string& bytes)
{
    Work work;
    JpegFrame frame;
    std::size_t at = 2;
    for (;;)
    {
        const std::size_t before = at;
        const unsigned marker = NextMarker(bytes, at);
        if (at == before || at >= bytes.size())
            return work;
        // A stuffed 0xFF of a scan's data, a restart marker, a marker
        // without a segment.
        if (marker == 0x00 || (marker >= 0xD0 && marker <= 0xD8) || marker == 0x01)
            continue;
        if (marker == 0xD9 || at + 2 > bytes.size())
            return work;
        const std::size_t length = (JpegByte(bytes, at) << 8) | JpegByte(bytes, at + 1);
        if (length < 2 || length > bytes.size() - at)
            return work;
        if (IsFrameMarker(marker))
            frame.Read(bytes, at + 2, length);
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
