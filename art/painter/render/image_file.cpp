/*
 * Moves pictures between memory and disk, and copies or scales rectangles of them. Writing picks
 * its encoder by the path's ending, and both encoders read the pixels in place through `rowBytes`,
 * with no copy in between. That works because a pixel is four bytes in the order blue, green, red,
 * alpha, and the rows follow each other without gaps. Cropping is a paste at a negative offset, so
 * `paste` holds all the clipping.
 */
#include "render/image_file.h"

#include "model/canvas.h"

#include <cairo.h>

#include <cstdio>
#include <stdexcept>

#include <jpeglib.h>

namespace painter {
namespace {

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// The returned handle closes the file on every way out of the caller, exceptions included.
File open(const std::filesystem::path& path, const char* mode) {
    File file(std::fopen(path.c_str(), mode), std::fclose);
    if (!file) {
        throw std::runtime_error("cannot open " + path.string());
    }
    return file;
}

unsigned char* rowBytes(const Image& image, unsigned row) {
    // Both libraries take writable memory even where they only read it.
    return reinterpret_cast<unsigned char*>(const_cast<Pixel*>(&image.at(0, static_cast<int>(row))));
}

void writePng(const Image& image, const std::filesystem::path& path) {
    // The surface borrows the pixels, so `image` has to outlive it. The stride of four bytes a
    // pixel holds only while rows have no padding.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(rowBytes(image, 0), CAIRO_FORMAT_ARGB32, image.width,
                                                                   image.height, image.width * 4);
    const cairo_status_t status = cairo_surface_write_to_png(surface, path.c_str());
    // The status is kept first, so that the surface is released whether or not the writing worked.
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

void writeJpeg(const Image& image, const std::filesystem::path& path, int quality) {
    const File file = open(path, "wb");
    jpeg_compress_struct jpeg;
    jpeg_error_mgr errors;
    // The error handler goes in before the compressor is created, as creating it can already
    // report an error.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    jpeg_stdio_dest(&jpeg, file.get());
    jpeg.image_width = image.width;
    jpeg.image_height = image.height;
    jpeg.input_components = 4;
    jpeg.in_color_space = JCS_EXT_BGRA;
    // The defaults depend on the input colour space and overwrite earlier settings, so they come
    // after the former and before quality and coding.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    jpeg_start_compress(&jpeg, TRUE);
    while (jpeg.next_scanline < jpeg.image_height) {
        JSAMPROW row = rowBytes(image, jpeg.next_scanline);
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    // Finishing flushes the last bytes to the file, so it has to come before `file` closes at the
    // end of the scope.
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
}

} // namespace

void writeImage(const Image& image, const std::filesystem::path& path, int jpegQuality) {
    // A bare name such as "a.png" has an empty parent; made absolute first, it yields the current
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    if (path.extension() == ".png") {
        writePng(image, path);
    } else {
        writeJpeg(image, path, jpegQuality);
    }
}

Image readJpeg(const std::filesystem::path& path) {
    const File file = open(path, "rb");
    jpeg_decompress_struct jpeg;
    jpeg_error_mgr errors;
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&jpeg);
    jpeg_stdio_src(&jpeg, file.get());
    jpeg_read_header(&jpeg, TRUE);
    // Reading the header sets a default output colour space, so this comes after it, and before
    // decompression starts and fixes the output size.
    jpeg.out_color_space = JCS_EXT_BGRA;
    jpeg_start_decompress(&jpeg);
    Image image(static_cast<int>(jpeg.output_width), static_cast<int>(jpeg.output_height));
    while (jpeg.output_scanline < jpeg.output_height) {
        JSAMPROW row = rowBytes(image, jpeg.output_scanline);
        jpeg_read_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_decompress(&jpeg);
    jpeg_destroy_decompress(&jpeg);
    return image;
}

// A region that starts at column 10 pastes the image at -10, so its column 10 lands in column 0.
// Parts of the region outside the image keep what a new Image holds.
Image cropped(const Image& image, Region region) {
    Image result(region.width(), region.height());
    paste(result, image, -region.left, -region.top);
    return result;
}

Image resized(const Image& image, int width, int height) {
    return Canvas(Image(width, height), width).draw(Canvas(image, 1), {0, 0}, {width, height}).image();
}

void paste(Image& target, const Image& patch, int left, int top) {
    // A patch 10 wide pasted at left = -3 overlaps columns 0 to 7 of the target, and is read from
    // its own column 3 on.
    const Region common =
        Region{left, left + patch.width, top, top + patch.height} & Region{0, target.width, 0, target.height};
    // A patch wholly to one side still shares rows with the target though no columns, hence the
    // test for emptiness.
    for (int y = common.top; y < common.bottom && !common.empty(); ++y) {
        std::copy_n(&patch.at(common.left - left, y - top), common.width(), &target.at(common.left, y));
    }
}

} // namespace painter
