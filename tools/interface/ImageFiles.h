#pragma once
// Writes a canvas as GIF, BMP or PNG. A GIF gets one transparent palette
// index when any pixel is less than half opaque; its colours are reduced to
// the palette by median cut. A BMP is 24-bit, its transparent pixels white.

#include "Canvas.h"

#include <filesystem>

bool WriteGif(const std::filesystem::path& path, const Canvas& canvas);
bool WriteBmp(const std::filesystem::path& path, const Canvas& canvas);
bool WritePng(const std::filesystem::path& path, const Canvas& canvas);
