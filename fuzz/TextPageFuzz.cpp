// A styled text file (report, news, box score) read into a text page, each line taken apart
// as it would be drawn.
#include "core/StyledText.h"
#include "fuzz/FuzzFolder.h"
#include "ui/TextPage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::PutFile("NEWS/report.txt", data, size);
    CTextPage page(30, 20, 55);
    page.LoadFile(LeagueFilePath("NEWS\\report.txt"));
    for (int i = 0; i < page.LineCount(); ++i) {
        ShowLine(page.LineText(i));
        LinkLabelText(page.LineText(i));
        EscapeHtml(page.LineText(i));
    }
    return 0;
}
