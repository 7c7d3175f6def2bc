#pragma once
// The slot that holds the installed implementation of a seam: a small
// interface whose default talks to the toolkit or the system and whose test
// double records. One slot per seam class, alive for the whole process.

#include <memory>

template <class Seam> std::unique_ptr<Seam>& SeamSlot()
{
    static std::unique_ptr<Seam> installed;
    return installed;
}
