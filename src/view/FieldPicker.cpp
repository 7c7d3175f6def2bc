#include "view/FieldPicker.h"

#include "view/Camera.h"

#include <GL/gl.h>
#include <GL/glu.h>

FieldPicker::Hits FieldPicker::Pick(Camera& camera, double x, double y, unsigned int firstName,
                                    const std::function<void()>& passes)
{
    // A crowd on one dot (a whole band waiting on its first set) gives more
    // hit records than the buffer holds: GL then reports a negative count
    // and keeps none, so the passes run again into a buffer twice the size.
    Hits hits;
    for (std::size_t words = kBufferSize; words <= kMaxBufferSize; words *= 2)
    {
        hits = prv_PickInto(words, camera, x, y, firstName, passes);
        if (hits.count >= 0)
            break;
    }
    return hits;
}

FieldPicker::Hits FieldPicker::prv_PickInto(std::size_t words, Camera& camera, double x, double y,
                                            unsigned int firstName, const std::function<void()>& passes)
{
    Hits hits;
    hits.buffer.assign(words, 0);
    const VECTOR2 pixel = camera.ToPhysicalPixels(x, y);
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);

    glSelectBuffer(static_cast<GLsizei>(words), hits.buffer.data());
    glRenderMode(GL_SELECT);
    glInitNames();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPickMatrix(pixel.x, viewport[3] - pixel.y, kRegion, kRegion, viewport);
    camera.SetProjection(true);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glPushName(firstName);
    passes();
    glPopName();
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    hits.count = glRenderMode(GL_RENDER);
    return hits;
}

std::vector<std::vector<unsigned int>> FieldPicker::NameStacks(int count, const unsigned int* buffer,
                                                               std::size_t size)
{
    std::vector<std::vector<unsigned int>> stacks;
    std::size_t at = 0;
    for (int hit = 0; hit < count && at + 3 <= size; ++hit)
    {
        const std::size_t names = buffer[at];
        if (names > size - at - 3)
            break;
        stacks.emplace_back(buffer + at + 3, buffer + at + 3 + names);
        at += 3 + names;
    }
    return stacks;
}
