#pragma once
// The scripted answers of a prompt double: the next in line, or what a
// user gives by closing the question once the script has run out.

#include <deque>

namespace testsupport
{
template <class T> T NextAnswer(std::deque<T>& queue, T otherwise)
{
    if (queue.empty())
        return otherwise;
    T next = queue.front();
    queue.pop_front();
    return next;
}
} // namespace testsupport
