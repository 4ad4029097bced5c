#pragma once

namespace zuli {

// On while a run is played: the game's own background requests (analytics batches, the remote
// values' refresh) wait for the run's end, so playing makes no request and the frames of a run
// allocate nothing on the request threads or in the in-process server answering them.
class RequestHold {
public:
    static void Set(bool held);
    static bool Held();
};

}  // namespace zuli
