#pragma once
// A place that can be read and replaced through a base pointer.

#include <boost/serialization/assume_abstract.hpp>

class VECTOR3;

class Position
{
public:
    virtual ~Position() = default;

    // The stored point; callers may change it through the reference.
    virtual VECTOR3& GetPosition() = 0;
    virtual void SetPosition(const VECTOR3& point) = 0;
};

BOOST_SERIALIZATION_ASSUME_ABSTRACT(Position)
