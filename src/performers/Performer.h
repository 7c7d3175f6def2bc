#pragma once
// One member of the ensemble: a musician, a guard member or a prop carrier.

#include "core/FieldPosition.h"
#include "performers/GroupableObject.h"

#include <boost/enable_shared_from_this.hpp>

#include <string>
#include <vector>

class Performer : public GroupableObject, public boost::enable_shared_from_this<Performer>
{
public:
    Performer();
    ~Performer() override;

    // The group-name list follows the groups (with shouldPop) that hold the
    // performer.
    void AddGroupName(const std::string& name) override;
    void RemoveGroupName(const std::string& name) override;
    bool FindGroupName(const std::string& name, int* position = nullptr) const;
    const std::vector<std::string>& GetGroupNames() const { return _groupNames; }

    VECTOR3 GetPosition() const { return _position.GetPosition(); }

private:
    std::vector<std::string> _groupNames;
    FieldPosition _position;
};
