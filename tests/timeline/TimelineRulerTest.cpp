// The seconds scale at the zoom levels that change its detail, and the
// flags' colours.
#include <gtest/gtest.h>

#include "frame/timeline/Timeline.h"
#include "timeline/TimelineRuler.h"

#include <vector>

namespace
{
// One pass over the marks: each label's text and x sit at the same index of two vectors, and
// unlabelled marks are only counted.
struct Scale
{
    std::vector<wxString> labels;
    int shortTicks = 0;
    std::vector<int> labelXs;
};

// The scale of a strip of the width with time 0 at x 25.
Scale ScaleAt(double zoom, int width)
{
    // A second takes 40 * zoom pixels: at zoom 0.5, x 45 gives 20 / 0.5 * 25 = 1000 ms. An x below
    // 25 gives a negative time.
    const auto msAt = [zoom](int x) { return static_cast<int>((x - 25) / zoom * 25.0); };
    Scale scale;
    for (const TimelineRuler::Mark& mark : TimelineRuler::Marks(zoom, 25, width, msAt))
    {
        if (mark.label.empty())
            ++scale.shortTicks;
        else
        {
            scale.labels.push_back(mark.label);
            scale.labelXs.push_back(mark.x);
        }
    }
    return scale;
}

TEST(TimelineRulerTest, DetailFollowsTheZoom)
{
    // Zoom 0.5: 20 pixels a second, a label every 5 s and a short tick every second.
    const Scale half = ScaleAt(0.5, 25 + 20 * 65);
    // The right edge, x 1325, is exactly second 65 and still gets its label. Seconds 0 to 65 make
    // 66 marks; 14 carry labels, which leaves 52 short ticks.
    EXPECT_EQ(half.labels, (std::vector<wxString>{":00", ":05", ":10", ":15", ":20", ":25", ":30", ":35", ":40",
                                                  ":45", ":50", ":55", "1:00", "1:05"}));
    EXPECT_EQ(half.labelXs[1], 125);
    EXPECT_EQ(half.shortTicks, 65 - 13);

    const Scale tenth = ScaleAt(0.1, 25 + 4 * 60);
    EXPECT_EQ(tenth.labels, (std::vector<wxString>{":00", ":10", ":20", ":30", ":40", ":50", "1:00"}));
    EXPECT_EQ(tenth.shortTicks, 0) << "no short ticks at zoom 0.15 and below";

    const Scale far = ScaleAt(0.01, 25 + 900 * 0.4);
    EXPECT_EQ(far.labels, (std::vector<wxString>{":00", "5:00", "10:00", "15:00"}));

    EXPECT_EQ(TimelineRuler::LabelInterval(0.02), 60);
    EXPECT_EQ(TimelineRuler::LabelInterval(0.03), 30);
    EXPECT_EQ(TimelineRuler::Label(125), "2:05");
}

TEST(TimelineRulerTest, NothingLeftOfTheMusicStart)
{
    // The 25 pixels before the start map to times down to -1250 ms. No label may come from them,
    // so the first one must be :00.
    const Scale scale = ScaleAt(0.5, 100);
    ASSERT_FALSE(scale.labels.empty());
    EXPECT_EQ(scale.labels.front(), ":00");
}

TEST(TimelineFlagColourTest, Table)
{
    struct Case
    {
        bool setFlag, rehearsal, grey, highlighted;
        wxColour colour;
    };
    // A highlighted flag expects the inverse of its plain colour: 255 - 179 = 76 for red, 255 - 97
    // = 158 for grey. Grey also overrides the set flag's red.
    const Case cases[] = {
        {true, false, false, false, wxColour(179, 0, 0)},     {true, true, false, false, wxColour(0, 122, 0)},
        {false, false, false, false, wxColour(46, 46, 255)},  {true, false, true, false, wxColour(97, 97, 97)},
        {true, false, false, true, wxColour(76, 255, 255)},   {false, false, true, true, wxColour(158, 158, 158)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Timeline::FlagColour(c.setFlag, c.rehearsal, c.grey, c.highlighted), c.colour)
            << c.setFlag << c.rehearsal << c.grey << c.highlighted;
}
} // namespace
