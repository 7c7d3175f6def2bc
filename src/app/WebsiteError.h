#pragma once
// Thrown when the publisher's web site cannot be read.

#include <stdexcept>
#include <string>

namespace srd
{
class website_error : public std::runtime_error
{
public:
    explicit website_error(const std::string& message) : std::runtime_error(message) {}
};
} // namespace srd
