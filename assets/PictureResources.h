#pragma once

namespace stolbik::pictures {

// Registers the embedded pictures (:/pictures/<id>.jpg) and the program's icon at each size of the
// icon theme (:/icons/stolbik-<size>.png). Safe to call more than once.
void registerPictures();

} // namespace stolbik::pictures
