#pragma once
// Names of files are UTF-8 whatever character set the locale names, as Qt 6 has it. Under a
// locale whose character set is not UTF-8 (LC_ALL=C, an ISO 8859 one) Qt would write a name's
// other characters as "?" and libtorrent as ".": a torrent's café.bin would land on disk as
// caf..bin, and the program would not find it there again.

namespace ApUtf8Names {

// Takes the locale from the environment, then C.UTF-8 for its character handling when the
// environment's character set is not UTF-8; Qt's 8-bit text of the system follows. Called
// first thing in a program's main, before anything reads its arguments or names a file; the
// application object, which takes the locale from the environment again, takes this again.
void take();

} // namespace ApUtf8Names
