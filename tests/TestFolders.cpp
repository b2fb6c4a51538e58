/*
 * Wraps two path macros in functions, so their values are compiled in here.
 */
#include "TestFolders.h"

const char* TestProgramFolder()
{
    return TEST_PROGRAM_FOLDER_PATH;
}

const char* TestSourceFolder()
{
    return TEST_SOURCE_FOLDER_PATH;
}
