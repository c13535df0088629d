/*
 * Maps a picture id to the function that draws it, testing prefixes and exact names from top to
 * bottom and returning at the first match. Button captions come from a table keyed by the end of
 * the id, and coins are described by small CoinLook values. An unknown id gives a null QImage,
 * which drawSet in main.cpp counts as a failure.
 */
#include "Drawings.h"

#include <QHash>

namespace picgen {

namespace {

// Keys are what remains of an id after "Im" or "ImD", so "ImZd" and "ImDZd" share one entry.
const QHash<QString, QString> ButtonWords = {
    {"Vv", "ВВОД"},       {"Halp", "ПОМОЩЬ"},   {"Help", "ПОМОЩЬ"},
    {"Zd", "ЗАДАНИЕ"},    {"Contin", "ДАЛЬШЕ"}, {"Sum", "СЛОЖЕНИЕ"},
    {"Min", "ВЫЧИТАНИЕ"}, {"Umn", "УМНОЖЕНИЕ"}, {"Delen", "ДЕЛЕНИЕ"},
};

const QString Rubl = QStringLiteral("РУБЛЬ");
const QString Rublya = QStringLiteral("РУБЛЯ");
const QString Rubley = QStringLiteral("РУБЛЕЙ");

} // namespace

QImage drawPicture(const QString& id, int width, int height) {
    // The longer prefix has to be tested first: "IkD7" also starts with "Ik", and there the rest
    // "D7" would make toInt() return 0.
    if (id.startsWith("IkD")) return drawKey(width, height, id.mid(3).toInt(), true);
    if (id.startsWith("Ik")) return drawKey(width, height, id.mid(2).toInt(), false);
    if (id == "ImSnd" || id == "ImDSnd") return drawErase(width, height, id == "ImDSnd");
    if (id == "ImA" || id == "ImDA") return drawPlayer(width, height, true, id == "ImDA");
    if (id == "ImE" || id == "ImDE") return drawPlayer(width, height, false, id == "ImDE");
    if (id == "ImT") return drawTriangle(width, height, true);
    if (id == "ImDwn") return drawTriangle(width, height, false);
    if (id == "ImSunduk") return drawChest(width, height);
    if (id == "ImKart") return drawPoster(width, height);
    // The table lookup is part of the test because a key may itself begin with D. "ImDelen" leaves
    // "elen" here, which is not a key, so it falls through to the next test and matches as
    // "Delen"; "ImDDelen" matches here.
    if (id.startsWith("ImD") && ButtonWords.contains(id.mid(3)))
        return drawButton(width, height, ButtonWords[id.mid(3)], true);
    if (id.startsWith("Im") && ButtonWords.contains(id.mid(2)))
        return drawButton(width, height, ButtonWords[id.mid(2)], false);

    const CoinLook one{1, Rubl, Metal::Silver, 0};
    const CoinLook two{2, Rublya, Metal::Silver, 0};
    const CoinLook five{5, Rubley, Metal::Silver, 0};
    const CoinLook ten{10, {}, Metal::Gold, 0};
    if (id == "Rub1") return drawCoin(width, height, one);
    if (id == "Rub2") return drawCoin(width, height, two);
    if (id == "Rub5Sum") return drawCoin(width, height, five);
    // The subtraction screen's five is another coin: a warmer nickel, lying a little askew.
    if (id == "Rub5Vych") return drawCoin(width, height, {5, Rubley, Metal::Nickel, -14});
    if (id == "Rub3") return drawCoinPair(width, height, {2, Rublya, Metal::Silver, 10}, one);
    if (id == "Rub4")
        return drawCoinPair(width, height, {2, Rublya, Metal::Silver, 12}, {2, Rublya, Metal::Silver, -6});
    if (id == "Rub10" || id == "Image1") return drawCoin(width, height, ten);
    if (id == "Image2" || id == "Image8") return drawCoin(width, height, five);
    if (id == "Image3" || id == "Image6") return drawCoin(width, height, two);
    if (id == "Image4" || id == "Image9") return drawCoin(width, height, one);
    return {};
}

} // namespace picgen
