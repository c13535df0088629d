#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>

// The wrong answers a child gave on a task, held as the journal writes them: one text, the answers
// separated by single spaces ("655 6_5 23ост.5"). An answer as written (digits, "_" and "ост.") never
// holds a space. A wrong answer or two fit in the text's own room, so a task with them allocates
// nothing, and the diagnosis reads them through views without copying them. Plain C++.
namespace stolbik {

// The answers of a text joined by single spaces, each as a view into the text, in their order.
class GivenAnswersIterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using reference = std::string_view;
    using pointer = void;

    GivenAnswersIterator() = default;
    GivenAnswersIterator(std::string_view text, std::uint32_t count)
        : end_(text.data() + text.size()), left_(count) {
        if (left_ > 0) find(text.data());
    }

    std::string_view operator*() const { return {at_, std::size_t(pieceEnd_ - at_)}; }
    GivenAnswersIterator& operator++() {
        if (--left_ > 0) find(pieceEnd_ + 1);
        return *this;
    }
    GivenAnswersIterator operator++(int) {
        GivenAnswersIterator was = *this;
        ++*this;
        return was;
    }
    // Iterators of the same answers: equal when as many answers are left.
    bool operator==(const GivenAnswersIterator& other) const { return left_ == other.left_; }

  private:
    // The answer that begins at `at`; the last one runs to the end of the text.
    void find(const char* at) {
        at_ = at;
        const void* space = left_ > 1 ? std::memchr(at, ' ', std::size_t(end_ - at)) : nullptr;
        pieceEnd_ = space != nullptr ? static_cast<const char*>(space) : end_;
    }

    const char* at_ = nullptr;
    const char* pieceEnd_ = nullptr;
    const char* end_ = nullptr;
    std::uint32_t left_ = 0;
};

// A view of given answers held elsewhere (a journal entry's): valid while they are there, unchanged.
class GivenAnswersView {
  public:
    GivenAnswersView() = default;
    GivenAnswersView(std::string_view joined, std::uint32_t count) : text_(joined), size_(count) {}

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    GivenAnswersIterator begin() const { return {text_, size_}; }
    GivenAnswersIterator end() const { return {text_, 0}; }
    // The answers as the journal's field writes them.
    std::string_view joined() const { return text_; }

    bool operator==(const GivenAnswersView& other) const {
        return size_ == other.size_ && text_ == other.text_;
    }

  private:
    std::string_view text_;
    std::uint32_t size_ = 0;
};

// Given answers of its own: a journal entry's.
class GivenAnswers {
  public:
    GivenAnswers() = default;
    GivenAnswers(std::initializer_list<std::string_view> answers) {
        for (std::string_view answer : answers)
            push_back(answer);
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    GivenAnswersIterator begin() const { return {text_, size_}; }
    GivenAnswersIterator end() const { return {text_, 0}; }
    std::string_view joined() const { return text_; }
    operator GivenAnswersView() const { return {text_, size_}; }

    void push_back(std::string_view answer) {
        if (size_ > 0) text_ += ' ';
        text_ += answer;
        ++size_;
    }
    void clear() {
        text_.clear();
        size_ = 0;
    }
    // `count` answers as the journal's field writes them, joined by single spaces.
    void assignJoined(std::string_view joined, std::uint32_t count) {
        text_.assign(joined);
        size_ = count;
    }

    bool operator==(const GivenAnswers&) const = default;

  private:
    std::string text_;
    std::uint32_t size_ = 0;
};

} // namespace stolbik
