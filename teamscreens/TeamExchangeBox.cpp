/*
 * Turns the outcome of a team export or import into the two lines of an information box, looked up
 * in a table by result; a result without a row there shows nothing.
 */
#include "teamscreens/TeamExchangeBox.h"

#include "ui/Dialogs.h"

namespace {

struct CExchangeMessage {
    TeamExchangeResult result;
    const char* line1;
    const char* line2;   // null: the file's path
};

constexpr CExchangeMessage kExchangeMessages[] = {
    {TeamExchangeResult::ExportDone, "Export done :", nullptr},
    {TeamExchangeResult::CouldNotCreate, "Could not create file :", nullptr},
    {TeamExchangeResult::CouldNotOpen, "Could not open :", nullptr},
    {TeamExchangeResult::Invalid, "Invalid file !", "Import not completed !"},
    {TeamExchangeResult::ImportDone, "Import done !", nullptr},
};

}  // namespace

void ShowTeamExchangeResult(TeamExchangeResult result, const CString& path, const CString& refusal) {
    for (const CExchangeMessage& message : kExchangeMessages) {
        if (message.result != result) continue;
        // A refused file names its fault: "Invalid file : organisation differs".
        const CString line1 = refusal.IsEmpty() ? CString(message.line1) : "Invalid file : " + refusal;
        // A null second line falls back to the path, so Invalid is the one result that shows a
        // fixed text there and leaves the path out.
        ShowInfoBox(line1, message.line2 ? message.line2 : path.c_str());
    }
}
