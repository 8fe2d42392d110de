// velgo_catalogue: builds the demo product database Velgo.sqlite from data/catalogue.
//   velgo_catalogue --schema product_schema.sql --data DIR --out Velgo.sqlite [--scale N]

#include <cstdlib>
#include <iostream>
#include <string>

#include "CatalogueBuilder.h"

// Returns 2 for a wrong call, 1 when the build fails and 0 on success.
int main(int argc, char** argv) {
    CatalogueOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Every option takes a value, so a last argument standing alone is refused before its name
        // is even looked at.
        if (i + 1 >= argc) {
            std::cerr << "velgo_catalogue: " << arg << " needs a value\n";
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--schema")
            options.schema = value;
        else if (arg == "--data")
            options.dataDir = value;
        else if (arg == "--out")
            options.output = value;
        else if (arg == "--scale") {
            char* end = nullptr;
            const long scale = std::strtol(value.c_str(), &end, 10);
            // Refuses text without digits, trailing characters as in "5x", and values out of
            // range. On overflow strtol returns the limit of long, which the range check catches
            // too.
            if (end == value.c_str() || *end != '\0' || scale < 1 || scale > 1000) {
                std::cerr << "velgo_catalogue: --scale takes a whole number from 1 to 1000\n";
                return 2;
            }
            options.scale = static_cast<int>(scale);
        } else {
            std::cerr << "velgo_catalogue: unknown option " << arg << "\n";
            return 2;
        }
    }
    // The scale is not required and keeps the default of CatalogueOptions.
    if (options.schema.empty() || options.dataDir.empty() || options.output.empty()) {
        std::cerr << "usage: velgo_catalogue --schema FILE --data DIR --out FILE [--scale N]\n";
        return 2;
    }
    try {
        // Errors such as a missing column or an uncovered circuit count arrive here as exceptions
        // and end the run with their message.
        CatalogueBuilder(options).build();
    } catch (const std::exception& error) {
        std::cerr << "velgo_catalogue: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
