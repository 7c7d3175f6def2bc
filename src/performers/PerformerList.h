#pragma once
// The process-wide ensemble: the performers of the production, the selection
// and the playback state.

#include <boost/shared_ptr.hpp>
#include <wx/string.h>

#include <memory>
#include <unordered_map>
#include <vector>

class Performer;
class PerformerGroup;
class VECTOR3;

class PerformerListSingleton
{
public:
    // The list, created on first use.
    static PerformerListSingleton* GetInstance();
    static void DestroyInstance();

    // Milliseconds per beat of the current set during playback; delayed count
    // events wait their delay times this value.
    void SetBeatInterval(long long milliseconds) { _beatInterval = milliseconds; }
    long long GetBeatInterval() const { return _beatInterval; }

    const std::vector<boost::shared_ptr<Performer>>& GetPerformers() const { return _performers; }
    // Appends the performer and rebuilds the name lookup.
    void AppendPerformer(const boost::shared_ptr<Performer>& performer);
    // The performer whose name (a decimal number) is given; empty, with a
    // logged error, when no performer bears it.
    boost::shared_ptr<Performer> GetPerformerByName(const wxString& name) const;
    // Rebuilds the lookup from performer number to list index.
    void ResetPerformerHashMap();

    // The selection; null when it is empty and evenIfEmpty is false.
    PerformerGroup* GetSelectionGroup(bool evenIfEmpty);
    // The highest prop surface at the point; 0 without props.
    float GetPropHeightAt(const VECTOR3& point) const;

private:
    PerformerListSingleton();
    ~PerformerListSingleton();
    PerformerListSingleton(const PerformerListSingleton&) = delete;
    PerformerListSingleton& operator=(const PerformerListSingleton&) = delete;

    long long _beatInterval = 0;
    std::vector<boost::shared_ptr<Performer>> _performers;
    // Performer number to list index. A hash map: the numbers come from
    // files, and a table sized by them could be made arbitrarily large.
    std::unordered_map<long, int> _nameMap;
    std::unique_ptr<PerformerGroup> _selection;

    static PerformerListSingleton* _instance;
};
