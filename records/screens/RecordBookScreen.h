#pragma once
#include <memory>

#include "records/RecordBook.h"
#include "ui/Screen.h"

struct CRecordCard;
struct CRecordPage;

// The record book, page by page: a sub-league's batting, pitching and single-game records or a
// club's batting and pitching records, each a card with the record, its holder, his club and
// the year or the date, every field editable by hand. The book is read when the screen opens,
// changed in memory, and written when the screen is deleted, whatever happened meanwhile.
class CRecordBookScreen : public CScreen {
public:
    CRecordBookScreen();
    ~CRecordBookScreen() override;
    CRecordBookScreen(const CRecordBookScreen&) = delete;
    CRecordBookScreen& operator=(const CRecordBookScreen&) = delete;

    void Draw() override;
    void HandleCommand(int command) override;
    // Up and Down do nothing here.
    bool HandleKey(int vk) override;

    // The entry a card of the page on show edits: the sub-league's block in league scope, the
    // club's in team scope; null for a card of the other scope.
    CRecordEntry* CardEntry(const CRecordPage& page, const CRecordCard& card);

    std::unique_ptr<CRecordBook> m_recordBook;
    int m_section = 0;   // 0 batting, 1 pitching, 2 single game
    int m_scope = 0;     // 0, 1 a sub-league, 2 a club
    int m_team = 1;      // the club team scope shows, always 1..40

private:
    void DrawScopeButtons();
    void DrawPage(const CRecordPage& page);
    void DrawCard(const CRecordPage& page, int index);
    void ChooseShownTeam();
    void ClearBook();
    void EditField(int command);
};
