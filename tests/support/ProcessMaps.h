#pragma once

#include <fstream>
#include <string>

// Whether a shared object whose path contains `strLibrary` is mapped into this process: tells
// whether a module, and what it links, has been loaded yet.
inline bool IsMapped(const std::string& strLibrary)
{
    std::ifstream maps("/proc/self/maps");
    for (std::string strLine; std::getline(maps, strLine);) {
        if (strLine.find(strLibrary) != std::string::npos)
            return true;
    }
    return false;
}
