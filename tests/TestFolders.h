#pragma once
// The folders the tests read from: the program folder the build assembles and the source tree.
// They are kept out of every test's compile line, so that compiled tests do not depend on
// where the checkout lies. Every test sees them through the two macros.
const char* TestProgramFolder();
const char* TestSourceFolder();
