#pragma once
#include "platform/String.h"

// The files of a complete league folder, in the order they are copied from a template.
constexpr const char* kLeagueFiles[6] = {"league.dat", "teams.dat", "schedule.dat", "players.dat", "park.dat",
                                         "records.dat"};

// True when the typed name can name a league folder: not empty, no path separator, no "..",
// and no character a folder name cannot hold.
bool IsValidLeagueName(const char* name);

// g_programFolder + "create\" + year text + "\".
CString TemplateFolder(const char* yearText);
// The template file missing from the set, or empty text when all six are there.
CString MissingTemplateFile(const char* yearText);

// The subfolders NEWS, BOX and EXPIMP of a league folder (path ending in '\'), each with its
// placeholder info.txt.
void MakeLeagueSubfolders(const CString& leagueFolder);

// Removes a half-made league folder and everything in it.
void RemoveLeagueFolder(const CString& leagueFolder);
