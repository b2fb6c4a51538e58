/*
 * Hands out the installed dialogs, or one shared silent object when none are in.
 */
#include "core/UserDialogs.h"

namespace {

CUserDialogs g_silentDialogs;
CUserDialogs* g_dialogs = nullptr;

}  // namespace

CUserDialogs& UserDialogs() { return g_dialogs ? *g_dialogs : g_silentDialogs; }

void SetUserDialogs(CUserDialogs* dialogs) { g_dialogs = dialogs; }
