#include "reports/HtmlSite.h"

void GenerateHtmlSite() {}
