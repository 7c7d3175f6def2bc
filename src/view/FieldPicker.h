#pragma once
// The field view's pick: the drawing passes run once more in GL selection
// mode inside a 5 x 5 pixel region around the pointer, under the camera's
// projection, and GL reports a hit record for each name stack drawn there.
// The records go on to the click and hover dispatch as they are, so tests
// can hand the dispatch buffers of their own.

#include <cstddef>
#include <functional>
#include <vector>

class Camera;

class FieldPicker
{
public:
    // Words of the selection buffer of a pick; a pick whose records do not
    // fit is made again in a buffer twice the size, up to the largest.
    static constexpr std::size_t kBufferSize = 512;
    static constexpr std::size_t kMaxBufferSize = std::size_t(1) << 22;
    // Side of the pick region in pixels.
    static constexpr double kRegion = 5.0;

    struct Hits
    {
        // Number of hit records; negative when they overflowed the buffer.
        int count = 0;
        std::vector<unsigned int> buffer;
    };

    // Runs the passes at the window point (pixels, y downwards) with the
    // camera's projection and view; the passes find the name stack holding
    // one name, which they may load and push onto. Every record is kept,
    // however many things lie under the point.
    static Hits Pick(Camera& camera, double x, double y, unsigned int firstName, const std::function<void()>& passes);

    // The name stacks of the records, in buffer order; a record that would
    // run past the buffer ends them.
    static std::vector<std::vector<unsigned int>> NameStacks(int count, const unsigned int* buffer, std::size_t size);

private:
    static Hits prv_PickInto(std::size_t words, Camera& camera, double x, double y, unsigned int firstName,
                             const std::function<void()>& passes);
};
