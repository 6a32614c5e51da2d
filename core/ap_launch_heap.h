#pragma once
// The launch with thousands of saved tasks allocates tens of MiB in small blocks: Qt's parse of
// the store, the tasks' records, the table's rows. While it lasts, the heap grows in large steps
// and that memory is advised onto transparent huge pages, so it costs a fraction of the page
// faults and growth calls (bench/HISTORY.md, "The launch's heap"). The C library reads its own
// tunables only when a process starts, so the program sets this up itself. Afterwards the heap
// grows by the library's default steps again, with fixed sizes for blocks mapped on their own
// (settle()), and the memory freed meanwhile goes back to the system.
namespace ApLaunchHeap {

// First thing in main().
void begin();

// In a thread that allocates much during the launch (the saved tasks' reader): its heap too.
void adoptThisThread();

// Once the window takes input: settle().
void end();

// The heap's settings for the program's run after the launch. A headless program of the engine
// (the benchmarks' driver) takes them at its start, so that it runs as the window's engine does.
void settle();

} // namespace ApLaunchHeap
