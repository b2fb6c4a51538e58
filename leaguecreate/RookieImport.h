#pragma once

// The rookies of the league's new year from the historical database: every player whose debut
// is that year, his debut season as his real-life season, his talent from the career he went on
// to have; placed with the club he debuted for, or left unsigned for the rookie draft. A wrong
// folder offers to type it again or to take fictional rookies.
void ImportRealRookies();
// The debut list of the loaded rows: every master row whose debut year is the league's year,
// once each, with the club of his last matching batting row of the year (of his last pitching
// row when no batting row matches).
void BuildRookieIdList();
