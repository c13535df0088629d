/*
 * Builds the screens' controls. Small builders fill one Control each, and addMenu, addDigitCells
 * and addKeypad use them to append whole groups to a ControlSet, with places worked out from a few
 * edges. A part with a pressed look goes in as two controls: the part itself and a hidden picture
 * that bears the look's name. Cell and key names come from functions, so building and looking up
 * agree on the spelling.
 */
#include "screens/Layout.h"

#include "screens/ScreenList.h"

namespace stolbik::layout {

int PerColumn::at(Column c) const {
    switch (c) {
    case Column::E:
        return E;
    case Column::D:
        return D;
    case Column::S:
        return S;
    case Column::T:
        return T;
    case Column::DT:
        return DT;
    }
    return E;
}

std::string upperCell(Column c) {
    return std::string("LS1") + code(c);
}
std::string lowerCell(Column c) {
    return std::string("LS2") + code(c);
}
std::string resultCell(Column c) {
    return std::string("LSu") + code(c);
}
std::string coverSquare(int n) {
    return "LG" + std::to_string(n);
}
std::string key(int digit) {
    return "Ik" + std::to_string(digit);
}
std::optional<int> keyDigit(std::string_view name) {
    // The length test comes first so that name[2] exists. "Ik7" gives 7, while the pressed look
    // "IkD7" has four characters and gives nothing.
    if (name.size() != 3 || name.substr(0, 2) != "Ik" || name[2] < '0' || name[2] > '9') return std::nullopt;
    return name[2] - '0';
}

Control picture(std::string_view name, Rect rect, std::string image, bool visible, bool enabled) {
    Control c;
    // Copied because the view may point into a temporary, as when addKeypad passes the string that
    // key(digit) returns.
    c.name = std::string(name);
    c.kind = Kind::Picture;
    c.rect = rect;
    c.image = std::move(image);
    c.visible = visible;
    c.enabled = enabled;
    return c;
}

Control pressable(std::string_view name, Rect rect, std::string image, std::string pressedLook, bool visible,
                  bool enabled) {
    Control c = picture(name, rect, std::move(image), visible, enabled);
    c.pressedLook = std::move(pressedLook);
    return c;
}

Control transparent(std::string_view name, Rect rect, std::string image, bool visible) {
    Control c = picture(name, rect, std::move(image), visible);
    c.transparent = true;
    return c;
}

Control label(std::string_view name, Rect rect, std::string text, Font font, Colour textColour,
              Colour background, bool visible, bool autoSize) {
    Control c;
    c.name = std::string(name);
    c.kind = Kind::Label;
    c.rect = rect;
    c.text = std::move(text);
    c.font = font;
    c.textColour = textColour;
    c.background = background;
    c.visible = visible;
    c.autoSize = autoSize;
    return c;
}

Control bar(std::string_view name, Rect rect, Colour colour, bool visible) {
    // The text is empty and both colours are the same, so the label shows as a plain filled
    // rectangle.
    return label(name, rect, {}, Font{}, colour, colour, visible);
}

Control levelButton(std::string_view name, Rect rect, std::string caption, int pixelSize, int tabOrder) {
    Control c;
    c.name = std::string(name);
    c.kind = Kind::LevelButton;
    c.rect = rect;
    c.text = std::move(caption);
    c.font = Font{pixelSize, false};
    c.textColour = Colour::WindowText;
    c.visible = false;
    c.tabOrder = tabOrder;
    return c;
}

Control exitButton(Rect rect) {
    Control c;
    c.name = std::string(name::Button1);
    c.kind = Kind::PushButton;
    c.rect = rect;
    c.text = "ВЫХОД";
    c.tabOrder = 0;
    return c;
}

void addMenu(ControlSet& s, int left, int top) {
    for (name::Name menuName : menuPictures) {
        // menuPictures must name only pictures that menuEntry finds, since the result is
        // dereferenced without a test.
        const ScreenEntry& entry = *menuEntry(menuName);
        const MenuPicture& m = entry.menuPicture;
        const std::string name(m.name);
        // The two-letter prefix is swapped for ImD, in the way that ImSnd pairs with ImDSnd on the
        // keypad.
        const std::string pressed = "ImD" + name.substr(2);
        // Until the settings are read, each picture takes clicks as its rule says with every default.
        const bool enabled = menuEnabled(entry, nullptr);
        // Rows step by 56 while the pictures are 57 high, so neighbouring rows overlap by one
        // pixel; row 2 starts at top + 112.
        const int rowTop = top + 56 * m.row;
        s.add(pressable(name, {left, rowTop, m.width, 57}, name, m.pressable ? pressed : std::string(), true,
                        enabled));
        s.add(picture(pressed, {left, rowTop + m.pressedLookDrop, 273, 57}, pressed, false));
    }
}

void addDigitCells(ControlSet& s, int leftDT, int topUpper, int topLower, int topResult) {
    // Left to right, 48 pixels apart; the operand rows have no ten-thousands cell.
    constexpr Column columns[] = {Column::DT, Column::T, Column::S, Column::D, Column::E};
    const Font digits{64, false};
    // Starting at 1 skips DT but keeps its place free, so each operand digit lines up with the
    // result cell of its column: T at leftDT + 48, E at leftDT + 192.
    for (int i = 1; i < 5; ++i)
        s.add(label(upperCell(columns[i]), {leftDT + 48 * i, topUpper, 41, 81}, "0", digits, Colour::Navy,
                    Colour::Silver, true));
    for (int i = 1; i < 5; ++i)
        s.add(label(lowerCell(columns[i]), {leftDT + 48 * i, topLower, 41, 81}, "0", digits, Colour::Purple,
                    Colour::Silver, true));
    for (int i = 0; i < 5; ++i)
        s.add(label(resultCell(columns[i]), {leftDT + 48 * i, topResult, 41, 81}, "0", digits, Colour::Red,
                    Colour::Silver, true));
}

void addKeypad(ControlSet& s, int left, int top) {
    // A grid with a step of 56: 7 8 9 / 4 5 6 / 1 2 3 / 0 and the two-key-wide erase key / confirm.
    auto keyRect = [&](int digit) {
        // Zero needs its own case: the formulas below would put it in column -1, as -1 % 3 is -1
        // in C++.
        if (digit == 0) return Rect{left, top + 3 * 56, 57, 57};
        // Counts rows from the top: 7 gives 2 - 6 / 3 = 0, 5 gives 2 - 4 / 3 = 1 and 3 gives 2 - 2
        // / 3 = 2.
        const int row = 2 - (digit - 1) / 3;
        const int col = (digit - 1) % 3;
        return Rect{left + 56 * col, top + 56 * row, 57, 57};
    };
    for (int digit : {7, 8, 9, 4, 5, 6, 1, 2, 3, 0}) {
        const std::string d = std::to_string(digit);
        s.add(pressable(key(digit), keyRect(digit), "Ik" + d, "IkD" + d, false, false));
    }
    for (int digit = 0; digit <= 9; ++digit) {
        const std::string d = std::to_string(digit);
        s.add(picture("IkD" + d, keyRect(digit), "IkD" + d, false));
    }
    // Stands 2 pixels higher than its pressed look, unlike the digit keys, which share one
    // rectangle with theirs.
    s.add(pressable(name::ImSnd, {left + 56, top + 3 * 56 - 2, 113, 57}, "ImSnd", "ImDSnd", false, false));
    s.add(picture("ImDSnd", {left + 56, top + 3 * 56, 113, 57}, "ImDSnd", false));
    s.add(pressable(name::ImVv, {left, top + 4 * 56, 177, 57}, "ImVv", "ImDVv", false, false));
    s.add(picture("ImDVv", {left, top + 4 * 56, 177, 57}, "ImDVv", false));
}

} // namespace stolbik::layout
