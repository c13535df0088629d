#pragma once

#include <QPixmap>
#include <QString>

namespace stolbik {

// The players as the game shows them: a picture each ("A" the child with a ponytail, "E" the
// short-haired child), and, in the parents' window, the name given in the settings.

// The player's picture from the game, height logical pixels high, sharp at the given device-pixel ratio.
QPixmap playerPicture(char player, int height, double devicePixelRatio);

// A name as typed, to be set among other words: its spaces made single, inside a bidirectional isolate
// (U+2068 ... U+2069), so that right-to-left letters or marks in it turn nothing around it; empty for
// a blank name. Shown as plain text, never as markup.
QString isolatedName(const QString& name);
// The name given to the player, isolated, or "Игрок А" / "Игрок Е" (the letters as the game's files have
// them; "Player A" / "Player E" in English).
QString playerTitle(char player, const QString& name);
// The name given, isolated, or the letter alone ("А", "Е"), where the picture stands beside it.
QString playerLetterOrName(char player, const QString& name);

} // namespace stolbik
