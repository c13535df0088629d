#pragma once

#include <QImage>
#include <QString>

// One function per kind of picture; each returns the picture at exactly the size asked for.
namespace picgen {

QImage drawButton(int width, int height, const QString& word, bool pressed);
QImage drawKey(int width, int height, int digit, bool pressed);
QImage drawErase(int width, int height, bool pressed);
QImage drawPlayer(int width, int height, bool ponytail, bool pressed);
QImage drawTriangle(int width, int height, bool up);
QImage drawChest(int width, int height);
QImage drawPoster(int width, int height);

enum class Metal { Silver, Nickel, Gold };

struct CoinLook {
    int value = 1;
    QString word; // "РУБЛЬ", "РУБЛЯ", "РУБЛЕЙ" or empty
    Metal metal = Metal::Silver;
    qreal turn = 0; // degrees the design is turned, as a coin lying a little askew
};

QImage drawCoin(int width, int height, const CoinLook& look);
// Two overlapping coins: back one above right, front one below left.
QImage drawCoinPair(int width, int height, const CoinLook& back, const CoinLook& front);

// The picture of a catalogue id, or a null image for an unknown id.
QImage drawPicture(const QString& id, int width, int height);

} // namespace picgen
