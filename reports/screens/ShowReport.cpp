/*
 * Shows a finished report file in the text viewer, or names its path when writing failed.
 */
#include "reports/screens/ShowReport.h"

#include "reports/ReportFile.h"
#include "ui/Dialogs.h"
#include "ui/TextViewerScreen.h"

bool ShowReport(bool written, const char* title) {
    if (!written) {
        ShowInfoBox("Could not write the report :", ReportFilePath());
        return false;
    }
    ViewTextFile(ReportFilePath(), title);
    return true;
}
