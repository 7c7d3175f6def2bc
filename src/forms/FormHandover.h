#pragma once
// Forms of the drill that give way to others of the same names, as when an
// undo puts a snapshot back. The forms themselves stay silent (their
// notification on delete would fire whenever the last handle goes, which
// may be long after, in a pod or an undo action); the performers' records
// follow the dots here, at the moment of the exchange.

#include "forms/FormTypes.h"

#include <vector>

class FormHandover
{
public:
    // A performer standing on a leaving form loses its record of that form
    // unless it stands on the arriving form of the same name; every
    // performer on an arriving form records it. The leaving forms are told
    // never to notify their performers again.
    static void HandOver(const std::vector<FormPtr>& leaving, const std::vector<FormPtr>& arriving);
};
