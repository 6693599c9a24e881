// tool-libs:
// Writes the program's stock sounds as 16-bit mono PCM wave files:
// gen-sounds FOLDER writes FOLDER/cross.wav (mouse over) and FOLDER/enter.wav (click), and the same two
// sounds again as c.wav and e.wav, the copies that the project settings' reset buttons take.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace {

constexpr int sampleRate = 22050;

struct Note
{
    double frequency; // Hz
    double seconds;
    double decay; // per second, of the amplitude's exponential fall
};

std::vector<int16_t> render(const std::vector<Note> &notes, double volume)
{
    std::vector<int16_t> samples;
    for (const Note &note : notes) {
        const int count = int(note.seconds * sampleRate);
        const int attack = sampleRate / 1000 * 3; // 3 ms, so the sound starts without a click
        for (int i = 0; i < count; ++i) {
            const double t = double(i) / sampleRate;
            double envelope = std::exp(-note.decay * t);
            if (i < attack)
                envelope *= double(i) / attack;
            if (count - i < attack)
                envelope *= double(count - i) / attack;
            // A touch of the octave makes the tone rounder than a bare sine.
            const double wave = 0.8 * std::sin(2 * std::numbers::pi * note.frequency * t) +
                                0.2 * std::sin(4 * std::numbers::pi * note.frequency * t);
            samples.push_back(int16_t(std::lround(wave * envelope * volume * 32767.0)));
        }
    }
    return samples;
}

void put16(std::ofstream &out, uint16_t v)
{
    const char b[2] = {char(v & 0xff), char(v >> 8)};
    out.write(b, 2);
}

void put32(std::ofstream &out, uint32_t v)
{
    put16(out, uint16_t(v & 0xffff));
    put16(out, uint16_t(v >> 16));
}

bool writeWave(const std::string &path, const std::vector<int16_t> &samples)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out)
        return false;
    const uint32_t dataBytes = uint32_t(samples.size() * 2);
    out.write("RIFF", 4);
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16); // size of the format chunk
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, sampleRate);
    put32(out, sampleRate * 2); // bytes per second
    put16(out, 2);              // bytes per frame
    put16(out, 16);             // bits per sample
    out.write("data", 4);
    put32(out, dataBytes);
    for (int16_t s : samples)
        put16(out, uint16_t(s));
    return bool(out);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen-sounds FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const std::vector<int16_t> cross = render({{1760, 0.045, 60}}, 0.35);
    const std::vector<int16_t> enter = render({{660, 0.07, 25}, {990, 0.11, 25}}, 0.5);
    for (const auto &[name, samples] : {std::pair{"cross.wav", &cross}, std::pair{"c.wav", &cross},
                                        std::pair{"enter.wav", &enter}, std::pair{"e.wav", &enter}}) {
        if (!writeWave(folder + "/" + name, *samples)) {
            std::fprintf(stderr, "gen-sounds: cannot write %s/%s\n", folder.c_str(), name);
            return 1;
        }
    }
    return 0;
}
