#pragma once

#include <QString>

#include <optional>
#include <utility>
#include <variant>

namespace tablebee {

/// The value of a Result that only says "it worked".
using Done = std::monostate;

/// The error side of a Result: a text meant for logs and error states.
struct Error {
    QString message;
};

/// A value or an error text; what readers and listing operations return across layers
/// instead of throwing.
template<typename T>
class [[nodiscard]] Result {
public:
    Result() : m_data(Error{QStringLiteral("no result")}) {}
    Result(T value) : m_data(std::move(value)) {}
    Result(Error error) : m_data(std::move(error)) {}

    static Result failure(QString message) { return Result(Error{std::move(message)}); }

    [[nodiscard]] bool ok() const { return std::holds_alternative<T>(m_data); }
    explicit operator bool() const { return ok(); }

    [[nodiscard]] const T &value() const & { return std::get<T>(m_data); }
    [[nodiscard]] T &value() & { return std::get<T>(m_data); }
    // Moves the value out (by value, not T&&): `for (auto &x : call().value())` then keeps the
    // value alive for the loop instead of referring into a destroyed temporary.
    [[nodiscard]] T value() && { return std::get<T>(std::move(m_data)); }
    const T &operator*() const & { return value(); }
    const T *operator->() const { return &value(); }

    [[nodiscard]] QString error() const
    {
        if (const auto *e = std::get_if<Error>(&m_data))
            return e->message;
        return {};
    }

private:
    std::variant<T, Error> m_data;
};

/// Wraps a failure: `return fail("why")` converts to any Result<T>.
inline Error fail(QString message) { return Error{std::move(message)}; }

} // namespace tablebee
