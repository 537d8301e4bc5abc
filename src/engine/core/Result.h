#pragma once
// What can fail with a reason comes back in one shape: files read and written, pictures decoded and
// encoded, settings and preferences parsed. A Result<T> holds the value or an Error; Status is the result
// of a step that has no value. An Error's text is the whole message as the log, a toast or a test shows it
// (the file or key already in it where the message names one); its context is that file or key on its
// own, for a caller that needs it apart (empty when the message concerns none).
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace zel {

struct Error {
    std::string text;
    std::string context;
};

template <class T, class E = Error>
class Result {
    static_assert(!std::is_same_v<std::decay_t<T>, std::decay_t<E>>, "a result's value and error differ in type");

public:
    Result(T value) : v_(std::in_place_index<0>, std::move(value)) {}
    Result(E error) : v_(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return v_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; asking a failed result for it throws std::bad_variant_access.
    T& value() & { return std::get<0>(v_); }
    const T& value() const& { return std::get<0>(v_); }
    T&& value() && { return std::get<0>(std::move(v_)); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }
    template <class U>
    T value_or(U&& fallback) const& {
        return ok() ? value() : static_cast<T>(std::forward<U>(fallback));
    }

    // The error; an empty one when the result is ok, so a message built from it never fails.
    const E& error() const {
        static const E kNone{};
        return ok() ? kNone : std::get<1>(v_);
    }

private:
    std::variant<T, E> v_;
};

template <class E>
class Result<void, E> {
public:
    Result() = default;
    Result(E error) : error_(std::move(error)) {}

    bool ok() const { return !error_; }
    explicit operator bool() const { return ok(); }
    const E& error() const {
        static const E kNone{};
        return error_ ? *error_ : kNone;
    }

private:
    std::optional<E> error_;
};

using Status = Result<void>;

}  // namespace zel
