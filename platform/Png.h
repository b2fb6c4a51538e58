#pragma once
#include "platform/Surface.h"

// Writes the picture as an 8-bit RGB PNG; false when the file cannot be written.
bool SavePng(const CSurface& surface, const char* path);
