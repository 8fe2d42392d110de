#pragma once
// The program folder the tests find the libraries in: FRIMO_BIN_DIR from the environment,
// else the folder this build puts them in.

#include <cstdlib>
#include <string>

inline std::string programFolder() {
    const char* folder = std::getenv("FRIMO_BIN_DIR");
    return folder != nullptr && *folder != '\0' ? folder : FRIMO_BUILD_BIN_DIR;
}
