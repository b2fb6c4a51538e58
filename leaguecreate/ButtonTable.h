#pragma once

// One button of a screen's fixed button table, in focus order.
struct CButtonSpec {
    const char* caption;
    int left;
    int top;
    int right;
    int bottom;
    int command;
};
