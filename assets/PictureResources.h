#pragma once

namespace stolbik::pictures {

// Registers the embedded pictures (:/pictures/<id>.jpg). Safe to call more than once.
void registerPictures();

} // namespace stolbik::pictures
