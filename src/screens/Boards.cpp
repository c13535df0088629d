/*
 * Translates the calls of the exercise and of the rewards into changes of named controls, with
 * names and positions taken from the layout. Both classes keep only references, so the controls
 * and the places must outlive them.
 */
#include "screens/Boards.h"

namespace stolbik {

namespace {

std::string operandCell(Row row, Column column) {
    return row == Row::Upper ? layout::upperCell(column) : layout::lowerCell(column);
}

} // namespace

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
    c_.setLeft(name::ImT, places_.markerLeft.at(column));
    c_.show(name::ImT);
}

void ColumnBoard::hideMarker() {
    c_.hide(name::ImT);
}

void ColumnBoard::showMark(Column over) {
    // The left edge is read from the result cell at the time of the call, so the mark lines up
    // with wherever that cell stands.
    c_.setLeft(name::LUm, c_.at(layout::resultCell(over)).rect.left);
    c_.show(name::LUm);
}

void ColumnBoard::hideMark() {
    c_.hide(name::LUm);
}

void ScreenRewards::showScore(std::string text, int digits) {
    // With three digits the second move overrides the first; with one digit the label stays where
    // it was last put.
    if (digits >= 2) c_.setLeft(name::LBall, places_.scoreLeftTwoDigits);
    if (digits >= 3) c_.setLeft(name::LBall, places_.scoreLeftThreeDigits);
    c_.setText(name::LBall, std::move(text));
}

std::optional<std::int32_t> ScreenRewards::coinVanishTop(std::uint8_t level) const {
    const ColumnLevel* l = findLevel(places_.levels, level);
    // The empty value is what makes placeCoin and hideCoin skip a level that has no row in the
    // layout.
    if (l == nullptr) return std::nullopt;
    return l->fallingCoinGone;
}

void ScreenRewards::showCoin(std::uint8_t level, std::int32_t left, std::int32_t top) {
    const ColumnLevel* l = findLevel(places_.levels, level);
    if (l == nullptr) return;
    c_.show(l->fallingCoin);
    c_.setTop(l->fallingCoin, top);
    c_.setLeft(l->fallingCoin, left);
}

void ScreenRewards::hideCoin(std::uint8_t level) {
    if (const ColumnLevel* l = findLevel(places_.levels, level)) c_.hide(l->fallingCoin);
}

void ScreenRewards::uncover(int square) {
    // The number is the square's own, from revealOrder, and not the count of tens: the first ten
    // points uncover square 8.
    c_.hide(layout::coverSquare(square));
}

} // namespace stolbik
