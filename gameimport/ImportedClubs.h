#pragma once
#include <memory>

#include "game/GameExchange.h"
#include "model/Team.h"

// The two clubs of an imported game as one check holds them: read from Teams.dat with both news
// headings set to the day before the current one, and written back by WriteBack.
class CImportedClubs {
public:
    CImportedClubs(int awayTeam, int homeTeam);
    void WriteBack() const;

    // Every box line of the game, away list first, with its player (element id - 1 of
    // g_players, his lines of this game loaded into m_batGame and m_pitGame while it runs), his
    // club and the other club.
    template <class TVisit>
    void ForEachBoxLine(TVisit visit);

private:
    CPlayer& LoadBoxLine(const CBoxLineRecord& line);
    static void UnloadBoxLine(CPlayer& player);

    std::unique_ptr<CTeam> m_clubs[2];
};

#include "gameimport/ExchangeFile.h"

template <class TVisit>
void CImportedClubs::ForEachBoxLine(TVisit visit) {
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < g_importBoxLines[side].GetSize(); ++i) {
            const CBoxLineRecord& line = g_importBoxLines[side].GetItem<CBoxLine>(i)->m_record;
            CPlayer& player = LoadBoxLine(line);
            visit(line, player, *m_clubs[side], *m_clubs[1 - side]);
            UnloadBoxLine(player);
        }
}
