#pragma once

#include <QImage>

#include <string_view>

namespace stolbik {

// The program's pictures by image id (the `image` field of a picture control), decoded once from the
// embedded JPEG files. A missing or damaged picture gives a null image (drawn as an empty rectangle).
const QImage& picture(std::string_view imageId);

} // namespace stolbik
