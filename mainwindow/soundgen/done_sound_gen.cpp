// Writes the completion sound: a short two-note chime as 16-bit mono PCM WAV, 22050 Hz.
// Run at build time; the one argument is the file to write.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Builds two decaying sine notes, one after the other, as samples, then lays out header and
// samples in memory and writes them in one go. put16 and put32 emit the low byte first on any
// host, as RIFF requires. The exit code is 0 on success, 1 when the file cannot be written and 2
// for wrong arguments.
void put16(std::vector<unsigned char>& out, uint16_t value)
{
    out.push_back(value & 0xff);
    out.push_back(value >> 8);
}

void put32(std::vector<unsigned char>& out, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        out.push_back((value >> (8 * i)) & 0xff);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorla_soundgen <output.wav>\n");
        return 2;
    }
    const uint32_t rate = 22050;
    const double pi = 3.14159265358979323846;
    std::vector<int16_t> samples;
    const double notes[2] = {880.0, 1318.5};
    for (double frequency : notes) {
        const int length = int(rate * 0.18);
        for (int i = 0; i < length; ++i) {
            const double t = double(i) / rate;
            // Rises from 0 to full over the first 200 samples, about 9 ms, so that a note does not
            // start with a click.
            const double envelope = std::exp(-t * 14.0) * std::fmin(1.0, i / 200.0);
            samples.push_back(int16_t(12000.0 * envelope * std::sin(2 * pi * frequency * t)));
        }
    }
    std::vector<unsigned char> out;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    // The size after this field: 4 for "WAVE", 8 + 16 for the format chunk, 8 for the data chunk's
    // header.
    put32(out, 36 + dataBytes);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, 1); // mono
    put32(out, rate);
    put32(out, rate * 2);
    put16(out, 2);
    put16(out, 16);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put32(out, dataBytes);
    for (int16_t sample : samples)
        put16(out, uint16_t(sample));
    FILE* file = std::fopen(argv[1], "wb");
    if (!file)
        return 1;
    const bool ok = std::fwrite(out.data(), 1, out.size(), file) == out.size();
    // Closing comes first in the test so that it happens even after a short write; it can also
    // report a failed flush.
    return (std::fclose(file) == 0 && ok) ? 0 : 1;
}
