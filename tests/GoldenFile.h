#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

// Compares text byte for byte with the golden file tests/golden/<name> (the name with its
// subfolder, "gamestats/box_league.txt"). WRITE_GOLDEN=1 in the environment writes the golden
// file anew after a deliberate change; read the difference before committing it.
inline void ExpectGolden(const std::string& text, const std::string& name) {
    const std::string path = std::string(TEST_SOURCE_FOLDER) + "tests/golden/" + name;
    if (std::getenv("WRITE_GOLDEN")) std::ofstream(path, std::ios::binary) << text;
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path;
    const std::string golden((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, golden) << "differs from " << path;
}
