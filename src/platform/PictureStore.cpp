#include "PictureStore.h"

namespace stolbik {

const QImage& picture(std::string_view)
{
    static const QImage none;
    return none; // the pictures are not drawn yet
}

} // namespace stolbik
