#pragma once

// The free-agent pool editor's import: one real player of a season of the historical database,
// with his earlier seasons as his history, added to the league as an unsigned free agent.
void ImportPlayerFromDatabase();
