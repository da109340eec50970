#pragma once

#include <string>
#include <utility>
#include <variant>

namespace tablebee::protocol {

/// What a decoder gives back: the decoded value or the reason the input was refused.
/// Decoders never throw on bad input; the reason is fixed English, safe to log (it never
/// quotes the input).
template <typename T>
class Decoded {
public:
    Decoded(T value) : m_state(std::move(value)) {}
    static Decoded failure(std::string why) { return Decoded(Error{std::move(why)}); }

    [[nodiscard]] bool ok() const { return m_state.index() == 0; }
    explicit operator bool() const { return ok(); }
    [[nodiscard]] const T &value() const & { return std::get<0>(m_state); }
    [[nodiscard]] T &value() & { return std::get<0>(m_state); }
    [[nodiscard]] T &&value() && { return std::get<0>(std::move(m_state)); }
    [[nodiscard]] const std::string &error() const { return std::get<1>(m_state).why; }

private:
    struct Error {
        std::string why;
    };
    explicit Decoded(Error e) : m_state(std::move(e)) {}
    std::variant<T, Error> m_state;
};

} // namespace tablebee::protocol
