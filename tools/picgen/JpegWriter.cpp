/*
 * Saves a picture as JPEG through libjpeg. The pixels are first packed into a plain buffer, then
 * the file is opened, compressed into and closed, and a failure at any of these file steps comes
 * back as text. Library errors return through setjmp, which is why the compression has a function
 * to itself.
 */
#include "JpegWriter.h"
#include "platform/JpegError.h"

#include <cstdio>
#include <vector>

namespace picgen {

namespace {

// Plain C objects only in this frame (see the decoder): the rows are prepared by the caller.
bool compress(const unsigned char* rgb, int width, int height, bool progressive, int quality, std::FILE* file,
              char* message) {
    jpeg_compress_struct cinfo;
    stolbik::JpegErrorManager err;
    // The error handler has to be in place before jpeg_create_compress, which can already report
    // errors.
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = stolbik::jpegErrorExit;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_stdio_dest(&cinfo, file);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    // Needs in_color_space to be set, and resets the other parameters, so quality, sampling and
    // progression must come after it.
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    // Full chroma: small pictures with thin yellow letters on blue smear badly at 2x2.
    for (int c = 0; c < cinfo.num_components; ++c) {
        cinfo.comp_info[c].h_samp_factor = 1;
        cinfo.comp_info[c].v_samp_factor = 1;
    }
    cinfo.optimize_coding = TRUE;
    if (progressive) jpeg_simple_progression(&cinfo);
    jpeg_start_compress(&cinfo, TRUE);
    const auto stride = static_cast<std::size_t>(width) * 3;
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(rgb + cinfo.next_scanline * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

} // namespace

QString writeJpeg(const QImage& image, const QString& path, bool progressive, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    std::vector<unsigned char> pixels(static_cast<std::size_t>(rgb.width()) * rgb.height() * 3);
    for (int y = 0; y < rgb.height(); ++y)
        std::copy_n(rgb.constScanLine(y), rgb.width() * 3,
                    pixels.data() + static_cast<std::size_t>(y) * rgb.width() * 3);

    std::FILE* file = std::fopen(qPrintable(path), "wb");
    if (!file) return QStringLiteral("cannot write %1").arg(path);
    char message[JMSG_LENGTH_MAX] = {};
    const bool ok = compress(pixels.data(), rgb.width(), rgb.height(), progressive, quality, file, message);
    // Closed before either result is checked, so the handle is released on failure too. Buffered
    // data is flushed here, so a full disk may show up only now.
    const bool closed = std::fclose(file) == 0;
    if (!ok) return QString::fromLocal8Bit(message);
    if (!closed) return QStringLiteral("cannot finish %1").arg(path);
    return {};
}

} // namespace picgen
