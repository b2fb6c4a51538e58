#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

// The golden files of tests/golden/: small readable files that a test's output is compared with
// byte for byte. WRITE_GOLDEN=1 in the environment writes them anew after a deliberate change
// (read the difference before committing it): every file written is named in the test's output,
// and under CI (CI set in the environment) the rewrite is refused and the test fails, so that
// a run meant to check never passes by writing what it checks against.

inline std::string GoldenPath(const std::string& name) { return std::string(TEST_SOURCE_FOLDER) + "tests/golden/" + name; }

// A file of tests/golden/ whole, or "" when it is missing.
inline std::string ReadGolden(const std::string& name) {
    std::ifstream in(GoldenPath(name), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Compares text byte for byte with the golden file tests/golden/<name> (the name with its
// subfolder, "gamestats/box_league.txt").
inline void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = GoldenPath(name);
    if (std::getenv("WRITE_GOLDEN")) {
        if (std::getenv("CI")) {
            ADD_FAILURE() << "WRITE_GOLDEN is set under CI: " << path << " is not rewritten";
        } else {
            std::ofstream(path, std::ios::binary) << text;
            std::cout << "[ GOLDEN   ] wrote " << path << "\n";
        }
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path;
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, golden) << "differs from " << path;
}
