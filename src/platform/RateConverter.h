#pragma once
// Converts interleaved float frames from one rate to another a block at a
// time, so that music of any length is converted without holding it twice.
// Each output frame is read from the input at its own time by four-point
// (Catmull-Rom) interpolation; going down in rate, the input is first
// low-passed below the new rate's Nyquist frequency (two biquad sections,
// a fourth-order Butterworth filter), so that what the new rate cannot hold
// does not fold back. A rate of twice the new one or more (96, 192, 384 kHz)
// is first brought down by a whole factor, averaging that many frames: the
// filter then runs at the lower rate, which keeps long music quick to load;
// a block whose frames repeat one another (silence) is averaged at once.
// The output of n input frames is n × to / from frames (truncated): the end
// of the music is converted as the rest is.

#include <cstddef>
#include <cstdint>
#include <vector>

class RateConverter
{
public:
    // channels is 1 or 2; rates are frames per second, both above 0.
    RateConverter(int from, int to, int channels);

    // Converts the frames and appends what can be made of them so far.
    void Push(const float* frames, std::size_t count, std::vector<float>& out);
    // The input ended: appends the rest of the output.
    void Finish(std::vector<float>& out);

private:
    struct Biquad
    {
        float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
        float z1[2] = {0, 0};
        float z2[2] = {0, 0};
        float Run(float x, int channel);
    };

    // Averages every `_factor` frames into one; appends to _reduced.
    void prv_Reduce(const float* frames, std::size_t count);
    void prv_Filter(float* frames, std::size_t count);
    // Makes every output frame whose four input frames are at hand, up to
    // `limit` output frames in all.
    void prv_Emit(std::vector<float>& out, std::int64_t limit);
    float prv_Input(std::int64_t frame, int channel) const;

    std::int64_t _from; // after the reduction by _factor
    std::int64_t _to;
    int _channels;
    int _factor = 1;
    bool _lowPass;
    // The frames of an average not yet complete.
    float _sum[2] = {0.0f, 0.0f};
    int _summed = 0;
    std::vector<float> _reduced;
    Biquad _sections[2];
    // Input frames from _base on; the frames before are no longer needed.
    std::vector<float> _pending;
    std::int64_t _base = -1;
    std::int64_t _inputFrames = 0;
    std::int64_t _outputFrames = 0;
    bool _finished = false;
};
