#pragma once
#include <cctype>
#include <string>

// A case's name as a test name: its words joined, each capitalised, other characters dropped.
inline std::string CaseName(const char* name) {
    std::string out;
    bool upper = true;
    for (const char* c = name; *c; ++c) {
        if (std::isalnum(static_cast<unsigned char>(*c))) {
            out += upper ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
            upper = false;
        } else {
            upper = true;
        }
    }
    return out;
}
