// A stand-in for an outside program: notes each start in "<its own name>.calls", one line per
// start: the working folder, then each argument, percent-encoded, tab-separated. The file lies in
// VORLA_STAND_IN_CALLS_DIR when that is set (each test program has its own, since test programs
// share the stand-ins and run at the same time), else beside the stand-in.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

std::string encoded(const char* text)
{
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p <= 0x20 || *p == '%' || *p >= 0x7f) {
            out += '%';
            out += hex[*p >> 4];
            out += hex[*p & 15];
        } else {
            out += char(*p);
        }
    }
    return out;
}

} // namespace

int main(int argc, char** argv)
{
    // argv[0] keeps the link's own name, which tells which program this start stands for.
    const std::string self = argv[0];
    std::string line;
    char cwd[4096] = {};
    if (getcwd(cwd, sizeof cwd))
        line += encoded(cwd);
    for (int i = 1; i < argc; ++i)
        line += '\t' + encoded(argv[i]);
    line += '\n';
    std::string record = self + ".calls";
    if (const char* dir = std::getenv("VORLA_STAND_IN_CALLS_DIR"); dir && *dir) {
        const std::size_t slash = self.rfind('/');
        record = std::string(dir) + '/' + (slash == std::string::npos ? self : self.substr(slash + 1)) + ".calls";
    }
    FILE* file = std::fopen(record.c_str(), "a");
    if (!file)
        return 1;
    std::fwrite(line.data(), 1, line.size(), file);
    std::fclose(file);
    return 0;
}
