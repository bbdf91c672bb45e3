// Writes every hostile pointer file into a directory, for measuring a reader's time and
// peak memory from outside (/usr/bin/time -v build/glyphconv FILE out.bin).
#include <cstdio>
#include <fstream>
#include <string>

#include "hostile_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glyph_hostile_files DIRECTORY\n");
        return 2;
    }
    for (const glyph::hostile::HostileKind& kind : glyph::hostile::HostileKinds()) {
        const std::string path = std::string(argv[1]) + "/" + kind.name;
        const std::string bytes = kind.make();
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out.flush()) {
            std::fprintf(stderr, "%s: the write failed\n", path.c_str());
            return 1;
        }
        std::printf("%s\t%zu bytes\n", path.c_str(), bytes.size());
    }
    return 0;
}
