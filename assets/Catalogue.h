#pragma once

#include <span>
#include <string_view>

// The program's 59 pictures: every image id (the `image` of a picture control, and the file name
// pictures/<id>.jpg), its pixel size, its JPEG coding and what it shows. Plain C++ so that the
// generator, the tests and the program read the same table.
namespace stolbik::pictures {

struct PictureInfo {
    std::string_view id;
    int width = 0;
    int height = 0;
    bool progressive = false; // the three progressive JPEGs; the rest are baseline
    std::string_view description;
};

std::span<const PictureInfo> catalogue();

// The row of an image id, or nullptr when the id is not one of the program's pictures.
const PictureInfo* find(std::string_view id);

} // namespace stolbik::pictures
