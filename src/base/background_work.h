#pragma once

// Work the program hands to other threads and waits to hear back from (a search of a large
// document). The idle probe of the outside benchmark counts the program busy until it has.
void backgroundWorkStarted();
void backgroundWorkEnded();
bool backgroundWorkRunning();
