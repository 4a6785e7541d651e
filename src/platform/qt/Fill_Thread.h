#pragma once
// Qt's raster engine splits a fill of many lines (a tall scroll bar's groove and edges) over the global
// thread pool, a task for every 64 lines, and the pool starts a thread for each task that finds none idle
// and ends its threads after 30 s idle. Starting a thread costs far more than the fill it takes part in:
// the first paint of the network page started five of them, and so did the next paint after any half
// minute without one.
//
// One pool thread, started here and kept for the program's life, runs every such task instead; the
// painting thread waits for it as it waited for the five. Returns once that thread runs.
void Keep_One_Fill_Thread();
