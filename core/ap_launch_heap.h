#pragma once
// The launch with thousands of saved tasks allocates tens of MiB in small blocks: Qt's parse of
// the store, the tasks' records, the table's rows. While it lasts, the heap grows in large steps
// and that memory is advised onto transparent huge pages, so it costs a fraction of the page
// faults and growth calls (bench/README.md, "The launch's heap"). The C library reads its own
// tunables only when a process starts, so the program sets this up itself. Afterwards the
// library's defaults hold again and the memory freed meanwhile goes back to the system.
namespace ApLaunchHeap {

// First thing in main().
void begin();

// In a thread that allocates much during the launch (the saved tasks' reader): its heap too.
void adoptThisThread();

// Once the window takes input.
void end();

} // namespace ApLaunchHeap
