/*
 * Decodes JPEG bytes into an RGB image and reports failures as text. loadJpegPicture reads the
 * file and hands its bytes to decodeJpeg, which runs libjpeg in decodeInto. A libjpeg error or
 * warning jumps back to the setjmp there, and the message travels up through a plain char buffer
 * until decodeJpeg turns it into a QString.
 */
#include "platform/JpegDecoder.h"
#include "platform/JpegError.h"

#include <QFile>

#include <cstdio>

namespace stolbik {

namespace {

// Larger than any picture of the program by far; keeps a damaged header from asking for gigabytes.
constexpr long long MaxPixels = 16LL * 1024 * 1024;

// Levels of 0 and above are trace messages and are dropped.
void emitMessage(j_common_ptr cinfo, int level) {
    if (level < 0) jpegErrorExit(cinfo); // a warning means corrupt or missing data
}

// Only plain C objects live in this frame across the libjpeg calls, so the long jump skips no
// destructor; the image is written through a reference into the caller's frame.
bool decodeInto(const unsigned char* data, unsigned long size, QImage& out, JpegInfo& info, char* message) {
    jpeg_decompress_struct cinfo;
    JpegErrorManager err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = jpegErrorExit;
    err.pub.emit_message = emitMessage;
    err.message[0] = '\0';
    // Returns 0 when set and 1 after a jump from jpegErrorExit. It has to come before the first
    // call that takes cinfo, since any of those may fail and would otherwise jump to an unset
    // buffer.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "%s", err.message);
        return false;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, data, size);
    jpeg_read_header(&cinfo, TRUE);

    info.width = static_cast<int>(cinfo.image_width);
    info.height = static_cast<int>(cinfo.image_height);
    info.components = cinfo.num_components;
    info.progressive = jpeg_has_multiple_scans(&cinfo);
    // Stays true only if each component is sampled 1x1; a picture with 2x2 luma and 1x1 chroma,
    // the usual 4:2:0, gives false.
    info.fullChroma = true;
    for (int c = 0; c < cinfo.num_components; ++c)
        if (cinfo.comp_info[c].h_samp_factor != 1 || cinfo.comp_info[c].v_samp_factor != 1)
            info.fullChroma = false;

    // Multiplied as long long because 65500 x 65500 overflows an int. 4096 x 4096 is exactly the
    // limit and still passes. The check stands before jpeg_start_decompress and the QImage, which
    // allocate by these sizes.
    if (static_cast<long long>(info.width) * info.height > MaxPixels) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "picture too large (%d x %d)", info.width, info.height);
        return false;
    }
    // Three bytes a pixel in the order Format_RGB888 expects; it must be set before decompression
    // starts.
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    out = QImage(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height),
                 QImage::Format_RGB888);
    if (out.isNull()) {
        jpeg_destroy_decompress(&cinfo);
        std::snprintf(message, JMSG_LENGTH_MAX, "out of memory");
        return false;
    }
    // jpeg_read_scanlines advances output_scanline, which ends the loop. Each row is addressed
    // through scanLine because QImage pads rows to 4 bytes: 5 pixels take 15 bytes in a 16-byte
    // row.
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = out.scanLine(static_cast<int>(cinfo.output_scanline));
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return true;
}

} // namespace

DecodedJpeg decodeJpeg(QByteArrayView bytes) {
    DecodedJpeg result;
    if (bytes.isEmpty()) {
        result.error = QStringLiteral("empty file");
        return result;
    }
    char message[JMSG_LENGTH_MAX] = {};
    if (!decodeInto(reinterpret_cast<const unsigned char*>(bytes.data()),
                    static_cast<unsigned long>(bytes.size()), result.image, result.info, message)) {
        // A failure midway leaves a partly filled image, which must not reach the caller.
        result.image = QImage();
        result.error = QString::fromLocal8Bit(message);
        // ok() tests only the error text, so a failure needs one that is not empty.
        if (result.error.isEmpty()) result.error = QStringLiteral("undecodable JPEG");
    }
    return result;
}

QImage loadJpegPicture(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "picture %s: cannot be read (%s)\n", qPrintable(path),
                     qPrintable(file.errorString()));
        return {};
    }
    DecodedJpeg decoded = decodeJpeg(file.readAll());
    if (!decoded.ok()) {
        std::fprintf(stderr, "picture %s: damaged (%s)\n", qPrintable(path), qPrintable(decoded.error));
        return {};
    }
    return decoded.image;
}

} // namespace stolbik
