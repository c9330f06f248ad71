/*
 * Encodes a canvas as PNG or JPEG bytes in memory and writes them below a root folder. Saving
 * first settles the path, which also makes the folders, then opens the file, and only then picks
 * the encoder from the end of the name. Failed writes and PNG errors come back as exceptions.
 */
#include "interface/folder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include <jpeglib.h>

namespace flat_art {
namespace {

constexpr int jpegQuality = 90;

std::string encodeJpeg(const Canvas& canvas) {
    jpeg_compress_struct encoder;
    jpeg_error_mgr errors;
    encoder.err = jpeg_std_error(&errors);
    jpeg_create_compress(&encoder);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer the library allocates the memory itself, and destroying the encoder does
    // not release it, hence the free after the copy.
    jpeg_mem_dest(&encoder, &buffer, &size);
    encoder.image_width = cairo_image_surface_get_width(canvas.surface());
    encoder.image_height = cairo_image_surface_get_height(canvas.surface());
    encoder.input_components = 4;
    encoder.in_color_space = JCS_EXT_BGRX;
    // The defaults depend on the input colour space, so that is set before; they also reset the
    // quality, so that is set after.
    jpeg_set_defaults(&encoder);
    jpeg_set_quality(&encoder, jpegQuality, TRUE);
    jpeg_start_compress(&encoder, TRUE);
    for (JSAMPROW row = cairo_image_surface_get_data(canvas.surface()); encoder.next_scanline < encoder.image_height;
         row += cairo_image_surface_get_stride(canvas.surface()))
        jpeg_write_scanlines(&encoder, &row, 1);
    jpeg_finish_compress(&encoder);
    jpeg_destroy_compress(&encoder);
    std::string bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace

std::string encodePng(const Canvas& canvas) {
    std::string bytes;
    // The lambda captures nothing, so it converts to the plain function pointer Cairo wants; the
    // string travels through the void pointer.
    const auto append = [](void* target, const unsigned char* data, unsigned length) {
        static_cast<std::string*>(target)->append(data, data + length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (const auto status = cairo_surface_write_to_png_stream(canvas.surface(), append, &bytes))
        throw std::runtime_error(cairo_status_to_string(status));
    return bytes;
}

void Folder::save(const std::string& name, const Canvas& canvas) const {
    std::ofstream file(placeFor(name), std::ios::binary);
    // The ending is matched exactly, so "a.JPG" becomes a PNG. Flushing first lets the check below
    // see errors from buffered bytes too.
    file << (name.ends_with(".jpg") ? encodeJpeg(canvas) : encodePng(canvas)) << std::flush;
    if (!file)
        throw std::runtime_error("Cannot write " + name);
}

std::filesystem::path Folder::placeFor(const std::string& name) const {
    std::filesystem::path path = root_ / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

} // namespace flat_art
