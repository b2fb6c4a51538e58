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

void ShowTeamExchangeResult(TeamExchangeResult result, const CString& path) {
    for (const CExchangeMessage& message : kExchangeMessages) {
        if (message.result == result) ShowInfoBox(message.line1, message.line2 ? message.line2 : path.c_str());
    }
}
