/*
 * Draws Bezier paths in immediate-mode OpenGL, with the same calls serving display and GL_SELECT
 * picking. DrawBezierControlPoints draws the handles and then hands the path to
 * DrawBezierSegments, which names and draws one segment at a time. The methods share nothing but
 * GL's own state: colour and line width stay as last set, while pushed names and matrices are
 * popped again.
 */
#include "view/BullPen.h"

#include "core/Bezier.h"

#include <GL/gl.h>

void BullPen::prv_DrawHandle()
{
    const float h = kHandleHalfSize;
    glBegin(GL_QUADS);
    glVertex3f(-h, -h, 0.001f);
    glVertex3f(h, -h, 0.001f);
    glVertex3f(h, h, 0.001f);
    glVertex3f(-h, h, 0.001f);
    glEnd();
}

void BullPen::DrawBezierControlPoints(const Bezier& path, bool showHandles, unsigned int renderMode)
{
    // Replaces the name on top of the stack instead of adding one, so in selection mode the caller
    // must have pushed a name beforehand; glLoadName on an empty stack is a GL error.
    glLoadName(1);
    glPushName(0);
    glPointSize(6.0f);
    glColor3f(0.7f, 0.7f, 0.0f);
    glLineWidth(1.0f);
    if (showHandles)
    {
        for (int i = 0; i + 1 < path.GetNumNodes(); ++i)
        {
            glLoadName(static_cast<GLuint>(i));
            const BezierSegment* segment = path.GetSegment(i);
            // Skipping ahead of glPushName keeps pushes and pops paired. Two control points are
            // required because the inner loop reads indices 0 and 1.
            if (!path.IsEditing() || !segment || segment->GetNumControlPoints() < 2)
                continue;
            glPushName(0);
            for (int j = 0; j < 2; ++j)
            {
                const VECTOR3& p = *segment->GetControlPoint(j);
                glPushMatrix();
                if (renderMode == GL_RENDER)
                {
                    // Control point 0 goes with the segment's start node and 1 with its end node,
                    // hence i + j: segment 2 ties them to nodes 2 and 3.
                    const VECTOR3& node = *path.GetNodePoint(i + j);
                    glColor3f(0.7f, 0.7f, 1.0f);
                    glBegin(GL_LINES);
                    glVertex3f(node.x, node.y, node.z);
                    glVertex3f(p.x, p.y, p.z);
                    glEnd();
                    glColor3f(0.7f, 0.7f, 0.0f);
                }
                else if (renderMode == GL_SELECT)
                {
                    glLoadName(static_cast<GLuint>(j));
                }
                glTranslatef(p.x, p.y, p.z);
                prv_DrawHandle();
                glPopMatrix();
            }
            glPopName();
        }
    }
    glPopName();
    glColor3f(1.0f, 1.0f, 1.0f);
    glLoadName(3);
    DrawBezierSegments(path, renderMode);
}

void BullPen::DrawBezierNodes(const Bezier& path, unsigned int renderMode, bool includeEnds)
{
    glColor3f(1.0f, 0.75f, 0.4f);
    glPushName(0);
    const int n = path.GetNumNodes();
    for (int i = 0; i < n; ++i)
    {
        // The name is the node's index in the path even when the ends are left out, so in a path
        // of four nodes the inner ones are picked as 1 and 2.
        if (renderMode == GL_SELECT)
            glLoadName(static_cast<GLuint>(i));
        if ((i == 0 || i == n - 1) && !includeEnds)
            continue;
        const VECTOR3& p = *path.GetNodePoint(i);
        glPushMatrix();
        glTranslatef(p.x, p.y, p.z);
        prv_DrawHandle();
        glPopMatrix();
    }
    glPopName();
}

void BullPen::DrawBezierSegments(const Bezier& path, unsigned int renderMode)
{
    glPushName(0);
    for (int i = 0; i + 1 < path.GetNumNodes(); ++i)
    {
        glLoadName(static_cast<GLuint>(i));
        DrawBezierSegment(path, i, renderMode);
    }
    glPopName();
}

void BullPen::DrawBezierSegment(const Bezier& path, int i, unsigned int)
{
    glLineWidth(path.GetLineWidth());
    const BezierSegment* segment = path.GetSegment(i);
    if (!segment)
        return;
    const VECTOR4& colour = path.GetColour();
    glColor4f(colour.r, colour.g, colour.b, colour.a);
    // Set after the path's own width so that it overrides it for the selected segment.
    if (i == path.GetSelectedSegment() && path.IsEditing())
        glLineWidth(3.0f);
    if (segment->GetNumControlPoints() == 0)
    {
        const VECTOR3& a = *path.GetNodePoint(i);
        const VECTOR3& b = *path.GetNodePoint(i + 1);
        glBegin(GL_LINES);
        glVertex3f(a.x, a.y, a.z);
        glVertex3f(b.x, b.y, b.z);
        glEnd();
        return;
    }
    glBegin(GL_LINE_STRIP);
    for (const VECTOR3& p : segment->GetPoints())
        glVertex3f(p.x, p.y, p.z);
    glEnd();
}
