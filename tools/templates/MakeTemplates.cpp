// make_templates <programFolder>/ <databaseFolder>/
// Writes the standard league templates with the game's own creation and import code:
// create/2000 from the real 2000 season as a career league, create/1999 from the real 1999
// season as a replay league, both read from the historical statistics database; and the
// default league car2000.lg as a copy of the 2000 template. The default league is written when it is missing, and replaced by a changed
// template only while it is still exactly the copy it was made as: a league played in the
// program folder survives every rebuild.
#include <cstdio>
#include <string>

#include "core/Helpers.h"
#include "leaguecreate/LeagueFolder.h"
#include "leaguecreate/LeagueTemplate.h"
#include "model/League.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "platform/Random.h"

namespace {

constexpr const char* TEMPLATE_MARK = "template.id";

// A fingerprint of the template's six files (FNV-1a over their bytes).
std::string TemplateFingerprint(const CString& folder) {
    uint64_t hash = 1469598103934665603ull;
    for (const char* name : kLeagueFiles) {
        FILE* file = OpenTextFile(folder + name, "rb");
        if (!file) continue;
        for (int ch; (ch = fgetc(file)) != EOF;) hash = (hash ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
        fclose(file);
    }
    char text[32];
    snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

std::string ReadMark(const CString& path) {
    FILE* file = OpenTextFile(path, "rb");
    if (!file) return std::string();
    const CString line = ReadLine(file);
    fclose(file);
    return line.str();
}

bool MakeTemplate(const char* yearText, int year, bool replay, const CString& database) {
    const CString folder = TemplateFolder(yearText);
    if (!IsFolder(folder)) MakeFolder(folder);
    // The same seed gives the same template at every build.
    Srand(static_cast<unsigned>(year));
    if (WriteLeagueTemplate((CString("create/") + yearText).c_str(), year, replay, database)) return true;
    fprintf(stderr, "make_templates: the %d season could not be written from %s\n", year, database.c_str());
    return false;
}

bool CopyDefaultLeague() {
    const CString source = TemplateFolder("2000");
    const CString folder = g_programFolder + DEFAULT_LEAGUE_FOLDER + "/";
    const std::string fingerprint = TemplateFingerprint(source);
    if (IsFolder(g_programFolder + DEFAULT_LEAGUE_FOLDER)) {
        const std::string copiedFrom = ReadMark(folder + TEMPLATE_MARK);
        if (copiedFrom == fingerprint) return true;
        // Played since it was copied (or not ours at all): the user's league is kept.
        if (copiedFrom.empty() || TemplateFingerprint(folder) != copiedFrom) return true;
    }
    RemoveLeagueFolder(g_programFolder + DEFAULT_LEAGUE_FOLDER);
    if (!MakeFolder(g_programFolder + DEFAULT_LEAGUE_FOLDER)) return false;
    for (const char* name : kLeagueFiles)
        if (!CopyFileTo(source + name, folder + name)) return false;
    MakeLeagueSubfolders(folder);
    FILE* mark = OpenTextFile(folder + TEMPLATE_MARK, "wb");
    if (!mark) return false;
    fprintf(mark, "%s\n", fingerprint.c_str());
    fclose(mark);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: make_templates <programFolder>/ <databaseFolder>/\n");
        return 2;
    }
    g_programFolder = argv[1];
    const CString database = argv[2];
    const CString create = g_programFolder + "create";
    if (!IsFolder(create)) MakeFolder(create);
    bool done = MakeTemplate("2000", 2000, false, database);
    done = MakeTemplate("1999", 1999, true, database) && done;
    done = done && CopyDefaultLeague();
    if (!done) fprintf(stderr, "make_templates: the league templates could not be written\n");
    return done ? 0 : 1;
}
