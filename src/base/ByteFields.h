#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

// Fields written one after another into the bytes of a kept file, and read back. Plain C++.
namespace stolbik {

class ByteWriter {
  public:
    template <typename T> void put(T value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); }
    void put(std::string_view text) {
        put(std::uint32_t(text.size()));
        bytes.append(text);
    }
    std::string bytes;
};

// Reads what ByteWriter wrote, never past the end: any read beyond it fails, and so does the rest.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : rest_(bytes) {}
    template <typename T> bool get(T& value) {
        if (rest_.size() < sizeof value) return false;
        std::memcpy(&value, rest_.data(), sizeof value);
        rest_.remove_prefix(sizeof value);
        return true;
    }
    bool get(std::string& text, std::uint32_t longest) {
        std::uint32_t size = 0;
        if (!get(size) || size > longest || rest_.size() < size) return false;
        text.assign(rest_.data(), size);
        rest_.remove_prefix(size);
        return true;
    }
    bool atEnd() const { return rest_.empty(); }

  private:
    std::string_view rest_;
};

} // namespace stolbik
