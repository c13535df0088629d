#include "screens/Boards.h"

namespace stolbik {

namespace {

std::string operandCell(Row row, Column column) {
    return row == Row::Upper ? layout::upperCell(column) : layout::lowerCell(column);
}

} // namespace

const std::string& ColumnBoard::result(Column column) const {
    return c_.text(layout::resultCell(column));
}

void ColumnBoard::setResult(Column column, std::string text) {
    c_.setText(layout::resultCell(column), std::move(text));
}

void ColumnBoard::setOperand(Row row, Column column, std::string text) {
    c_.setText(operandCell(row, column), std::move(text));
}

void ColumnBoard::showOperand(Row row, Column column, bool shown) {
    c_.setVisible(operandCell(row, column), shown);
}

void ColumnBoard::showMarker(Column column) {
    c_.setLeft("ImT", places_.markerLeft.at(column));
    c_.show("ImT");
}

void ColumnBoard::showMark(Column over) {
    c_.setLeft("LUm", c_.at(layout::resultCell(over)).rect.left);
    c_.show("LUm");
}

void ColumnBoard::hideMark() {
    c_.hide("LUm");
}

void ColumnBoard::showScore(std::string text, int digits) {
    if (digits >= 2) c_.setLeft("LBall", places_.scoreLeftTwoDigits);
    if (digits >= 3) c_.setLeft("LBall", places_.scoreLeftThreeDigits);
    c_.setText("LBall", std::move(text));
}

const layout::FallingCoin* ColumnBoard::coin(std::uint8_t level) const {
    for (const layout::FallingCoin& c : places_.fallingCoins)
        if (c.level == level) return &c;
    return nullptr;
}

std::optional<std::int32_t> ColumnBoard::coinVanishTop(std::uint8_t level) const {
    const layout::FallingCoin* c = coin(level);
    if (c == nullptr) return std::nullopt;
    return c->vanishTop;
}

void ColumnBoard::showCoin(std::uint8_t level, std::int32_t left, std::int32_t top) {
    const layout::FallingCoin* c = coin(level);
    if (c == nullptr) return;
    c_.show(c->picture);
    c_.setTop(c->picture, top);
    c_.setLeft(c->picture, left);
}

void ColumnBoard::hideCoin(std::uint8_t level) {
    if (const layout::FallingCoin* c = coin(level)) c_.hide(c->picture);
}

void ColumnBoard::uncover(int square) {
    c_.hide(layout::coverSquare(square));
}

} // namespace stolbik
