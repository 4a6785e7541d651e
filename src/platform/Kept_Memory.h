#pragma once
// What the program frees stays with it for what it does next: memory that a page frees when it closes
// is handed out again at its next opening instead of going back to the system and being faulted in
// afresh (the network page and the slave editor work on buffers of a megabyte and more). Called first
// thing in main, before anything is allocated, so that it holds for every allocation.
void Keep_Freed_Memory();
