#pragma once

class CLeagueSave;

// Makes the save's changes durable now and tells the user when that failed (the files then keep
// what they had before the save).
void TellIfNotSaved(CLeagueSave& save);
