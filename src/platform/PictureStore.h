#pragma once

#include <QImage>

#include <string_view>

namespace stolbik {

// The program's pictures by image id (the `image` field of a picture control), decoded once from the
// embedded JPEG files. A missing or damaged picture gives a null image (drawn as an empty rectangle).
const QImage& picture(std::string_view imageId);

// Scales from which a picture is drawn from the set made at twice the size ("<id>@2x.jpg").
inline constexpr double TwiceSizeFrom = 1.5;

// The picture as drawn at `deviceScale` device pixels per layout pixel: its own pixels at 1; from
// 1.5 on made from the twice-size set (its own pixels at 2), smoothly resampled to the exact size
// otherwise, to the catalogue's size times the scale. Below 1.5 the twice-size set is never decoded,
// and at any scale but 1 the picture itself is decoded only where it is the source. Only the
// picture as drawn is kept, one per image id, not the files it was made from; one scale is kept at
// a time: a change of scale drops the pictures made for the old one.
const QImage& picture(std::string_view imageId, double deviceScale);

// Whether the picture for that scale has been made (decoded) and is kept.
bool pictureKept(std::string_view imageId, double deviceScale);

} // namespace stolbik
