#pragma once
// Room for `count` more floats at the end of `values`, returned for writing.
// Vertex arrays built anew every frame grow a few floats at a time: an insert
// of each few cost a copy call of its own, a good part of drawing the labels.

#include <cstddef>
#include <vector>

inline float* AppendFloats(std::vector<float>& values, std::size_t count)
{
    const std::size_t size = values.size();
    values.resize(size + count);
    return values.data() + size;
}
