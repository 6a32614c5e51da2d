// Stands in for a program the window starts: appends one line to "<path it was started
// as>.calls": the working folder, then every argument, each followed by a tab, then a newline.
// Arguments hold no tab or newline in these tests.
#include <cstdio>
#include <string>
#include <unistd.h>

int main(int argc, char** argv)
{
    std::string line;
    char folder[4096] = {};
    if (getcwd(folder, sizeof folder))
        line += folder;
    line += '\t';
    for (int i = 1; i < argc; ++i) {
        line += argv[i];
        line += '\t';
    }
    line += '\n';
    FILE* file = std::fopen((std::string(argv[0]) + ".calls").c_str(), "a");
    if (!file)
        return 1;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
    return 0;
}
