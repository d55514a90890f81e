#pragma once

#include <string>
#include <vector>

#include "call_log.hpp"
#include "gen/contexts.hpp"

// What a recorder of every listener interface of a context hears when, in one run of the
// context's group, one entity gets every component that has an event and another loses every
// component that has a removed event. Both are registered with registerAll beforehand.
template <class TGroup, class TRecorder, class TContext, class TEntity>
std::vector<std::string> HearEveryEvent(TContext& (Contexts::*context)(),
                                        void (*registerAll)(TEntity*, TRecorder*),
                                        void (*addAll)(TEntity*), void (*removeAll)(TEntity*)) {
    CallLog log;
    Contexts contexts;
    TGroup systems(contexts);
    TRecorder recorder(log);
    TEntity* added = (contexts.*context)().CreateEntity();
    TEntity* removed = (contexts.*context)().CreateEntity();
    addAll(removed);
    systems.Execute();

    registerAll(added, &recorder);
    registerAll(removed, &recorder);
    removeAll(removed);
    addAll(added);
    systems.Execute();
    return log.Take();
}
