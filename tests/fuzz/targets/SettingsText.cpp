// The settings text of a profile file, read into a graph and written back.
#include "../FuzzTarget.h"

#include "Wykres.h"

#include <cstdio>
#include <string>
#include <unistd.h>

PLOTVIK_FUZZ_TARGET(SettingsText)
{
    static const std::string path = "/dev/shm/plotvik-fuzz-" + std::to_string(::getpid()) + ".swd";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    Wykres graph;
    graph.init();
    try {
        graph.loadSettings(path.c_str());
    } catch (CException* e) {
        e->Delete();
    }
    CStringArray lines;
    graph.writeSettings(lines);
    ::unlink(path.c_str());
}
