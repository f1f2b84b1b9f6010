// PNG and JPEG files from Cairo ARGB32 surfaces. Cairo keeps premultiplied alpha; PNG wants it
// straight, so the PNG writer un-premultiplies. JPEG drops alpha (pictures are opaque).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace contentgen {

class Context;

// Encoders to memory; empty on failure.
std::vector<uint8_t> encodePng(cairo_surface_t* surface);
std::vector<uint8_t> encodeJpeg(cairo_surface_t* surface, int quality = 88);

bool writePngFile(cairo_surface_t* surface, const std::filesystem::path& file);
bool writeJpegFile(cairo_surface_t* surface, const std::filesystem::path& file, int quality = 88);

// Into the asset root, recorded in the context's list of written files.
bool savePng(Context& ctx, const std::string& relative, cairo_surface_t* surface);
bool saveJpeg(Context& ctx, const std::string& relative, cairo_surface_t* surface,
              int quality = 88);

}  // namespace contentgen
