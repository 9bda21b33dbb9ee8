// A series text file of the graph model, read from a file as the data tab
// reads it.
#include "../FuzzTarget.h"

#include "Punkty.h"

#include <cstdio>
#include <string>
#include <unistd.h>

PLOTVIK_FUZZ_TARGET(SeriesFile)
{
    static const std::string path = "/dev/shm/plotvik-fuzz-" + std::to_string(::getpid()) + ".csv";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return;
    std::fwrite(data, 1, size, file);
    std::fclose(file);
    for (const char* separator : {";", ",", "\t"}) {
        Punkty points;
        try {
            points.loadFromFile(path.c_str(), separator, ".");
        } catch (CException* e) {
            e->Delete();
        }
    }
    ::unlink(path.c_str());
}
