#include "platform/RateConverter.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{
// The low-pass corner as a share of the new rate: under its Nyquist
// frequency (a half), leaving the filter room to fall.
constexpr double kCornerShare = 0.45;
// The quality factors of a fourth-order Butterworth filter's two sections.
constexpr double kSectionQ[2] = {0.54119610, 1.30656296};

// Values this small are flushed: a decaying filter would otherwise reach
// denormal numbers, which are slow.
float Flushed(float value)
{
    return std::fabs(value) < 1e-20f ? 0.0f : value;
}
} // namespace

float RateConverter::Biquad::Run(float x, int channel)
{
    const float y = b0 * x + z1[channel];
    z1[channel] = Flushed(b1 * x - a1 * y + z2[channel]);
    z2[channel] = Flushed(b2 * x - a2 * y);
    return y;
}

namespace
{
// The largest whole factor that divides the rate and leaves it at or above
// the new one.
int ReductionFactor(int from, int to)
{
    for (int factor = std::max(from / std::max(to, 1), 1); factor > 1; --factor)
        if (from % factor == 0)
            return factor;
    return 1;
}
} // namespace

RateConverter::RateConverter(int from, int to, int channels)
    : _from(from), _to(to), _channels(std::clamp(channels, 1, 2)), _factor(ReductionFactor(from, to))
{
    _from /= _factor;
    _lowPass = _to < _from;
    if (_lowPass)
    {
        const double w0 = 2.0 * M_PI * kCornerShare * static_cast<double>(to) / static_cast<double>(from);
        const double cosine = std::cos(w0);
        for (int s = 0; s < 2; ++s)
        {
            const double alpha = std::sin(w0) / (2.0 * kSectionQ[s]);
            const double a0 = 1.0 + alpha;
            Biquad& section = _sections[s];
            section.b0 = static_cast<float>((1.0 - cosine) / 2.0 / a0);
            section.b1 = static_cast<float>((1.0 - cosine) / a0);
            section.b2 = section.b0;
            section.a1 = static_cast<float>(-2.0 * cosine / a0);
            section.a2 = static_cast<float>((1.0 - alpha) / a0);
        }
    }
    // The frame before the first is silence.
    _pending.assign(static_cast<std::size_t>(_channels), 0.0f);
}

void RateConverter::prv_Filter(float* frames, std::size_t count)
{
    if (!_lowPass)
        return;
    for (std::size_t i = 0; i < count; ++i)
        for (int c = 0; c < _channels; ++c)
        {
            float& sample = frames[i * static_cast<std::size_t>(_channels) + static_cast<std::size_t>(c)];
            sample = _sections[1].Run(_sections[0].Run(sample, c), c);
        }
}

void RateConverter::prv_Reduce(const float* frames, std::size_t count)
{
    const auto channels = static_cast<std::size_t>(_channels);
    _reduced.resize((count / static_cast<std::size_t>(_factor) + 1) * channels);
    // Frames that each repeat the one before (silence, a steady offset) are
    // added as a product: music at the highest rates holds hundreds of
    // millions of frames, and a silence may be most of them.
    const bool steady =
        count > 1 && std::memcmp(frames, frames + channels, (count - 1) * channels * sizeof(float)) == 0;
    std::size_t made = 0;
    const float share = 1.0f / static_cast<float>(_factor);
    for (std::size_t i = 0; i < count;)
    {
        // The rest of the average under way, or as much of it as is here.
        const std::size_t take = std::min(static_cast<std::size_t>(_factor - _summed), count - i);
        for (std::size_t c = 0; c < channels; ++c)
        {
            if (steady)
            {
                _sum[c] += frames[c] * static_cast<float>(take);
                continue;
            }
            float sum = _sum[c];
            for (std::size_t j = 0; j < take; ++j)
                sum += frames[(i + j) * channels + c];
            _sum[c] = sum;
        }
        i += take;
        _summed += static_cast<int>(take);
        if (_summed < _factor)
            continue;
        for (std::size_t c = 0; c < channels; ++c)
        {
            _reduced[made++] = _sum[c] * share;
            _sum[c] = 0.0f;
        }
        _summed = 0;
    }
    _reduced.resize(made);
}

void RateConverter::Push(const float* frames, std::size_t count, std::vector<float>& out)
{
    if (_finished || count == 0)
        return;
    if (_factor > 1)
    {
        prv_Reduce(frames, count);
        frames = _reduced.data();
        count = _reduced.size() / static_cast<std::size_t>(_channels);
        // Brought down to the new rate: nothing more to do.
        if (_from == _to)
        {
            out.insert(out.end(), _reduced.begin(), _reduced.end());
            return;
        }
    }
    const std::size_t at = _pending.size();
    _pending.insert(_pending.end(), frames, frames + count * static_cast<std::size_t>(_channels));
    prv_Filter(_pending.data() + at, count);
    _inputFrames += static_cast<std::int64_t>(count);
    prv_Emit(out, _inputFrames * _to / _from);
}

void RateConverter::Finish(std::vector<float>& out)
{
    _finished = true;
    if (_from == _to)
        return;
    prv_Emit(out, _inputFrames * _to / _from);
    _pending.clear();
}

float RateConverter::prv_Input(std::int64_t frame, int channel) const
{
    // Past the end of the music is silence.
    if (frame >= _inputFrames || frame < _base)
        return 0.0f;
    return _pending[static_cast<std::size_t>((frame - _base) * _channels + channel)];
}

void RateConverter::prv_Emit(std::vector<float>& out, std::int64_t limit)
{
    const auto channels = static_cast<std::size_t>(_channels);
    out.reserve(out.size() + static_cast<std::size_t>(std::max<std::int64_t>(limit - _outputFrames, 0)) * channels);
    std::int64_t j = _outputFrames;
    for (; j < limit; ++j)
    {
        const std::int64_t position = j * _from;
        const std::int64_t i = position / _to;
        // The frame after next must be read, unless the music has ended.
        if (!_finished && i + 2 >= _inputFrames)
            break;
        const float t = static_cast<float>(position % _to) / static_cast<float>(_to);
        // The four frames from the one before: straight from the pending
        // frames, or one by one at the music's ends.
        const bool inside = i - 1 >= _base && i + 2 < _inputFrames;
        const float* frames = inside ? _pending.data() + static_cast<std::size_t>(i - 1 - _base) * channels : nullptr;
        for (std::size_t c = 0; c < channels; ++c)
        {
            const int channel = static_cast<int>(c);
            const float before = inside ? frames[c] : prv_Input(i - 1, channel);
            const float x0 = inside ? frames[channels + c] : prv_Input(i, channel);
            const float x1 = inside ? frames[2 * channels + c] : prv_Input(i + 1, channel);
            const float x2 = inside ? frames[3 * channels + c] : prv_Input(i + 2, channel);
            out.push_back(x0 + 0.5f * t *
                                   (x1 - before +
                                    t * (2.0f * before - 5.0f * x0 + 4.0f * x1 - x2 +
                                         t * (3.0f * (x0 - x1) + x2 - before))));
        }
    }
    _outputFrames = j;
    // The frames before the one ahead of the next output are not read again.
    const std::int64_t keepFrom = std::max<std::int64_t>(_base, j * _from / _to - 1);
    if (keepFrom > _base)
    {
        const auto drop = static_cast<std::size_t>((keepFrom - _base) * _channels);
        _pending.erase(_pending.begin(), _pending.begin() + static_cast<std::ptrdiff_t>(std::min(drop, _pending.size())));
        _base = keepFrom;
    }
}
