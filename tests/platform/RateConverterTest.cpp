// The rate conversion of music, fed in blocks as the decoder reads them: the
// length, the level and the pitch of a tone survive every common pair of
// rates, what the new rate cannot hold is filtered out, and a block of
// frames that repeat one another (taken as a whole) converts as the same
// frames fed one by one.
#include <gtest/gtest.h>

#include "platform/RateConverter.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// A mono tone of the frequency at half amplitude.
std::vector<float> Tone(int rate, double frequency, long frames)
{
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (long i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] =
            static_cast<float>(0.5 * std::sin(2.0 * M_PI * frequency * static_cast<double>(i) / rate));
    return samples;
}

// The converted tone, pushed in blocks of an odd size.
std::vector<float> Convert(const std::vector<float>& in, int from, int to)
{
    RateConverter converter(from, to, 1);
    std::vector<float> out;
    constexpr std::size_t kBlock = 1000;
    for (std::size_t at = 0; at < in.size(); at += kBlock)
        converter.Push(in.data() + at, std::min(kBlock, in.size() - at), out);
    converter.Finish(out);
    return out;
}

float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to)
{
    float peak = 0.0f;
    for (std::size_t i = from; i < to && i < samples.size(); ++i)
        peak = std::max(peak, std::fabs(samples[i]));
    return peak;
}

// Rising zero crossings per second.
double Frequency(const std::vector<float>& samples, int rate)
{
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0.0f && samples[i] >= 0.0f)
            ++crossings;
    return crossings * static_cast<double>(rate) / static_cast<double>(samples.size());
}
} // namespace

TEST(RateConverterTest, ToneKeepsLengthLevelAndPitch)
{
    const struct
    {
        int from, to;
    } pairs[] = {{44100, 48000}, {48000, 44100}, {96000, 44100}, {192000, 48000}, {384000, 44100}, {8000, 48000}};
    for (const auto& pair : pairs)
    {
        SCOPED_TRACE(testing::Message() << pair.from << " -> " << pair.to);
        const long frames = 2L * pair.from;
        const std::vector<float> out = Convert(Tone(pair.from, 1000.0, frames), pair.from, pair.to);
        ASSERT_EQ(static_cast<long>(out.size()), frames * pair.to / pair.from);
        // The level holds to the very end (the filter settles in its first
        // frames).
        const std::size_t settled = static_cast<std::size_t>(pair.to / 100);
        EXPECT_NEAR(Peak(out, settled, out.size() - settled), 0.5f, 0.02f);
        EXPECT_NEAR(Peak(out, out.size() - settled, out.size()), 0.5f, 0.05f) << "the last 10 ms";
        EXPECT_NEAR(Frequency(out, pair.to), 1000.0, 2.0);
    }
}

TEST(RateConverterTest, WhatTheNewRateCannotHoldIsFilteredOut)
{
    // 30 kHz is above the Nyquist frequency of 44.1 kHz: it would fold back
    // to 14.1 kHz at nearly its full level.
    const std::vector<float> out = Convert(Tone(96000, 30000.0, 96000), 96000, 44100);
    EXPECT_LT(Peak(out, 441, out.size()), 0.05f);
}

// Music that falls silent, or holds a steady offset, in the middle of a
// block of the decoder, then goes on: blocks of repeated frames are
// averaged as a whole, and give what the same frames give one by one.
TEST(RateConverterTest, RepeatedFramesConvertAsTheSameFramesOneByOne)
{
    std::vector<float> stereo;
    const auto add = [&stereo](const std::vector<float>& left, float right) {
        for (float sample : left)
        {
            stereo.push_back(sample);
            stereo.push_back(right);
        }
    };
    add(Tone(192000, 1000.0, 1003), 0.1f);
    add(std::vector<float>(50000, 0.0f), 0.0f);
    add(std::vector<float>(30001, 0.25f), -0.5f);
    add(Tone(192000, 1000.0, 997), 0.1f);
    const std::size_t frames = stereo.size() / 2;
    const struct
    {
        int from, to;
    } pairs[] = {{192000, 11025}, {96000, 48000}, {384000, 44100}};
    for (const auto& pair : pairs)
    {
        SCOPED_TRACE(testing::Message() << pair.from << " -> " << pair.to);
        RateConverter inBlocks(pair.from, pair.to, 2);
        RateConverter oneByOne(pair.from, pair.to, 2);
        std::vector<float> fromBlocks;
        std::vector<float> fromFrames;
        // The tone, the silence, the offset and the tone again, each a block.
        std::size_t at = 0;
        for (std::size_t end : {std::size_t{1003}, std::size_t{51003}, std::size_t{81004}, frames})
        {
            inBlocks.Push(stereo.data() + 2 * at, end - at, fromBlocks);
            at = end;
        }
        for (std::size_t i = 0; i < frames; ++i)
            oneByOne.Push(stereo.data() + 2 * i, 1, fromFrames);
        inBlocks.Finish(fromBlocks);
        oneByOne.Finish(fromFrames);
        ASSERT_EQ(fromBlocks.size(), fromFrames.size());
        float largest = 0.0f;
        for (std::size_t i = 0; i < fromBlocks.size(); ++i)
            largest = std::max(largest, std::fabs(fromBlocks[i] - fromFrames[i]));
        EXPECT_LT(largest, 1e-5f);
    }
}
