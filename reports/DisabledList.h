#pragma once
#include "model/Player.h"

class CReportFile;

// The disabled-list section of a club's roster: a rule, the heading and, for each player of
// the list in its order, his row (recovery time, days left on the list) and his diagnosis.
// Nothing at all when the list is empty.
void WriteDisabledList(CReportFile& file, const CPlayerArray& disabled);
