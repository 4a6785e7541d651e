#pragma once
// How the program holds its memory, set first thing in main, before anything is allocated.
#include <cstddef>

// What the program frees stays with it for what it does next: memory that a page frees when it closes
// is handed out again at its next opening instead of going back to the system and being faulted in
// afresh (the network page and the slave editor work on buffers of a megabyte and more).
void Keep_Freed_Memory();

// Makes `bytes` of heap ready for use with one request to the system, where the system can do that
// (Linux 5.14 on). Memory written for the first time is otherwise faulted in page by page; on a virtual
// machine that costs about ten times as much (8 MB: 21-24 ms of CPU against 2 ms), and the start-up
// alone writes thousands of pages. Call it after Keep_Freed_Memory, which keeps the heap from being
// handed back. False where the system cannot: the pages are then faulted in as they are first written.
bool Fault_In_Heap(size_t bytes);
