/*
 * One atomic counter: busy while starts outnumber ends, so each start needs exactly one end.
 */
#include "base/background_work.h"

#include <atomic>

namespace {
std::atomic_int running{0};
}

void backgroundWorkStarted()
{
    ++running;
}

void backgroundWorkEnded()
{
    --running;
}

bool backgroundWorkRunning()
{
    return running.load() > 0;
}
