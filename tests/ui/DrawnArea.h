#pragma once

#include "assets/Catalogue.h"
#include "controls/ControlSet.h"
#include "platform/Fonts.h"

#include <algorithm>

// What a control actually covers on the screen, in the layout's pixels: a picture no more than its
// image (a chest rectangle may reach below the picture in it), a label as it paints, a button its rectangle.
inline stolbik::Rect drawnArea(const stolbik::Control& c) {
    stolbik::Rect r = c.rect;
    if (c.kind == stolbik::Kind::Picture) {
        if (const auto* row = stolbik::pictures::find(c.image)) {
            r.width = std::min(r.width, row->width);
            r.height = std::min(r.height, row->height);
        }
    } else if (c.kind == stolbik::Kind::Label) {
        const QRect l = stolbik::labelRect(c);
        r = {l.left(), l.top(), l.width(), l.height()};
    }
    return r;
}
