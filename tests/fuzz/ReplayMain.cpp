// Runs a fuzz target over saved inputs without libFuzzer: every file named on the command line,
// and every file inside a named folder, in name order. The normal and sanitizer builds use it to
// replay the seed corpus; a libFuzzer build links libFuzzer's own main instead. With
// "--mutate N --seed S" it then feeds N inputs made from the seeds by random byte-level changes
// (no coverage guidance: a few seconds' smoke run of every reader, the same for the same seed).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::vector<std::filesystem::path> inputsOf(const std::vector<std::string>& args) {
    std::vector<std::filesystem::path> inputs;
    for (const std::string& name : args) {
        const std::filesystem::path arg(name);
        std::error_code ec;
        if (std::filesystem::is_directory(arg, ec)) {
            std::vector<std::filesystem::path> inFolder;
            for (const auto& entry : std::filesystem::directory_iterator(arg, ec)) {
                if (entry.is_regular_file())
                    inFolder.push_back(entry.path());
            }
            std::sort(inFolder.begin(), inFolder.end());
            inputs.insert(inputs.end(), inFolder.begin(), inFolder.end());
        } else {
            inputs.push_back(arg);
        }
    }
    return inputs;
}

// One random change: flip bits, set bytes to edge values, insert, erase or repeat a run, or
// splice in a piece of another seed.
void mutate(std::string& data, const std::vector<std::string>& seeds, std::mt19937_64& random) {
    auto below = [&](size_t n) { return n == 0 ? size_t(0) : size_t(random() % n); };
    static const unsigned char kEdges[] = {0x00, 0x01, 0x7F, 0x80, 0xFF, '\n', '\t', ' ',
                                           '0',  '9',  '-',  '"',  '=',  '<',  '>'};
    switch (random() % 6) {
        case 0:
            if (!data.empty())
                data[below(data.size())] ^= char(1u << below(8));
            break;
        case 1:
            if (!data.empty())
                data[below(data.size())] = char(kEdges[below(sizeof kEdges)]);
            break;
        case 2:
            data.insert(below(data.size() + 1), below(8) + 1, char(random()));
            break;
        case 3:
            if (!data.empty()) {
                const size_t at = below(data.size());
                data.erase(at, below(std::min<size_t>(data.size() - at, 64)) + 1);
            }
            break;
        case 4:
            if (!data.empty()) {
                const size_t at = below(data.size());
                const std::string run = data.substr(at, below(32) + 1);
                data.insert(below(data.size() + 1), run);
            }
            break;
        default: {
            const std::string& other = seeds[below(seeds.size())];
            if (!other.empty()) {
                const size_t at = below(other.size());
                data.insert(below(data.size() + 1), other.substr(at, below(256) + 1));
            }
        }
    }
    if (data.size() > 64 * 1024)
        data.resize(64 * 1024);
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize)
        LLVMFuzzerInitialize(&argc, &argv);
    long mutations = 0;
    unsigned long long seed = 1;
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--mutate" && i + 1 < argc) {
            mutations = std::strtol(argv[++i], nullptr, 10);
        } else if (arg == "--seed" && i + 1 < argc) {
            seed = std::strtoull(argv[++i], nullptr, 10);
        } else {
            args.push_back(arg);
        }
    }
    const std::vector<std::filesystem::path> inputs = inputsOf(args);
    // An empty corpus would pass without testing anything.
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s <input file or folder>...: no inputs found\n", argv[0]);
        return 2;
    }
    std::vector<std::string> seeds;
    for (const auto& path : inputs) {
        std::ifstream in(path, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", path.c_str());
            return 2;
        }
        const std::string bytes{std::istreambuf_iterator<char>(in),
                                std::istreambuf_iterator<char>()};
        std::fprintf(stderr, "replaying %s (%zu bytes)\n", path.c_str(), bytes.size());
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
        seeds.push_back(bytes);
    }
    std::fprintf(stderr, "replayed %zu inputs\n", inputs.size());
    std::mt19937_64 random(seed);
    for (long n = 0; n < mutations; ++n) {
        std::string data = seeds[size_t(random() % seeds.size())];
        for (unsigned k = 1 + unsigned(random() % 8); k > 0; --k)
            mutate(data, seeds, random);
        // The input about to run, so that a crash leaves it behind to replay.
        if (const char* keep = std::getenv("IRONMEADOW_FUZZ_LAST_INPUT"))
            std::ofstream(keep, std::ios::binary) << data;
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(data.data()), data.size());
    }
    if (mutations > 0)
        std::fprintf(stderr, "ran %ld mutated inputs from seed %llu\n", mutations, seed);
    return 0;
}
