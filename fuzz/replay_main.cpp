// Runs a fuzz target over files and folders of inputs without libFuzzer, so that every
// compiler and the ordinary test suite can replay the corpus, crash cases included.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

void Run(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    const std::string bytes {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in.good() && !in.eof()) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        std::exit(2);
    }
    std::fprintf(stderr, "%s\n", file.c_str()); // the input a crash belongs to
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<fs::path> files;
    for (int k = 1; k < argc; ++k) {
        if (fs::is_directory(argv[k])) {
            for (const auto& entry : fs::directory_iterator(argv[k]))
                if (entry.is_regular_file()) files.push_back(fs::absolute(entry.path()));
        } else {
            files.push_back(fs::absolute(argv[k])); // a target may change the current folder
        }
    }
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files)
        Run(file);
    std::printf("%zu inputs replayed\n", files.size());
    return files.empty() ? 1 : 0;
}
