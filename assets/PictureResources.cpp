#include "PictureResources.h"

#include <QtCore/qglobal.h>

// Q_INIT_RESOURCE declares a function in the current namespace: it must be used outside ours.
static void initPictureResources() {
    Q_INIT_RESOURCE(stolbik_pictures);
    Q_INIT_RESOURCE(stolbik_icons);
}

namespace stolbik::pictures {

void registerPictures() {
    static const bool done = (initPictureResources(), true);
    (void)done;
}

} // namespace stolbik::pictures
