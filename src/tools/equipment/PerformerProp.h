#pragma once
// The data of a row of the props tool's list: the carrier the row shows.

#include <boost/shared_ptr.hpp>
#include <wx/clntdata.h>

class Performer;

class PerformerProp : public wxClientData
{
public:
    explicit PerformerProp(const boost::shared_ptr<Performer>& performer) : _performer(performer) {}
    const boost::shared_ptr<Performer>& GetPerformer() const { return _performer; }

private:
    boost::shared_ptr<Performer> _performer;
};
