#pragma once
#include "platform/String.h"

// The program folder (ending in '/') and the active league's folder name (upper-cased).
// Every file of the game is addressed from these two.
extern CString g_programFolder;
extern CString g_leagueName;

// g_programFolder + g_leagueName + "/" + fileName, spelt as the disk holds it: every '\\'
// becomes '/', and each part found on disk in another case (the league's folder "car2000.lg"
// of the league "CAR2000.LG", its "EXPIMP" and "NEWS") takes the disk's spelling; parts not on
// disk keep the spelling given. So whatever a text builds from it names a file that exists.
CString LeagueFilePath(const char* fileName);

// The subfolders of a league folder: news and histories, box scores and game logs, exports.
constexpr const char* kLeagueSubfolders[3] = {"NEWS", "BOX", "EXPIMP"};

// Makes those of the active league's subfolders that are not there (a folder copied without
// them, or emptied by hand), so that the box scores and the news of the games played next are
// written; what the others hold is left as it is.
void MakeMissingLeagueSubfolders();

// A file or folder as a message names it: spelt as the disk holds it, with '/', and from the
// program folder when it lies inside it ("car2000.lg/print.pdf").
CString ShownPath(const char* path);

// A line of a message as it is shown: a line naming a file of the program folder (it begins
// with the program folder) is shown through ShownPath; any other line as it stands.
CString ShownLine(const char* line);

// A league lives in a folder directly inside the program folder. An empty name would make the
// program folder itself the league folder, and a name with a separator or ".." would put the
// league's files into some other folder (a folder literally named "..\outside.lg" reads and
// writes the folder above the program folder), writing league.dat over what is there.
bool IsLeagueFolderName(const char* name);
