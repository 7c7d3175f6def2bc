#pragma once
// A named draw function of the field view: the field view walks an object
// group of these on every drawing pass and calls each with its owner and an
// int (-1 on a normal pass).

#include "performers/GroupableObject.h"

#include <functional>

class PerformerListSingleton;

class GOFunction : public GroupableObject
{
public:
    using Function = std::function<void(PerformerListSingleton*, int)>;

    GOFunction(const std::string& name, Function function) : GroupableObject(name), _function(std::move(function)) {}

    void Call(PerformerListSingleton* owner, int pass) const
    {
        if (_function)
            _function(owner, pass);
    }

private:
    Function _function;
};
