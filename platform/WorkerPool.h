// A few threads beside the user-interface thread, for work that splits into
// pieces that share nothing: the components of a first frame, each drawn
// alone before the frame lays them down. The threads are made on first use
// and live as long as the program, so what they keep per thread (fonts, a
// scratch surface) serves the next frame too.
#pragma once

#include <cstddef>
#include <functional>

namespace pellora::workers {

// Runs task(i) for every i in [0, count) on the calling thread and the
// pool's threads, and returns once each has run. Tasks must not call it. An
// exception a task throws on a pool thread is thrown again here, after the
// other tasks have run.
void RunEach(size_t count, const std::function<void(size_t index)>& task);

// How many threads RunEach spreads its tasks over, the calling one
// included: at least one.
size_t ThreadCount();

// Spreads RunEach over at most this many threads, the calling one included
// (1: the calling thread alone); 0 goes back to one per processor, at most
// eight.
void LimitThreads(size_t threads);

}  // namespace pellora::workers
