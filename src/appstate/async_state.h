#pragma once

#include <QString>

#include <utility>
#include <variant>

namespace tablebee {

/// A value that arrives later: exactly one of loading, data (with the value) or error (with
/// its text). What a state holder keeps for a listing; screens show a progress indicator,
/// the data or the error text.
template<typename T>
class AsyncState {
public:
    enum class Kind { loading, data, error };

    /// Loading: what a holder shows before its first answer.
    AsyncState() = default;

    [[nodiscard]] static AsyncState loading() { return AsyncState(); }
    [[nodiscard]] static AsyncState data(T value) { return AsyncState(Data{std::move(value)}); }
    [[nodiscard]] static AsyncState error(QString text) { return AsyncState(Failure{std::move(text)}); }

    [[nodiscard]] Kind kind() const { return Kind(m_state.index()); }
    [[nodiscard]] bool isLoading() const { return kind() == Kind::loading; }
    [[nodiscard]] bool hasData() const { return kind() == Kind::data; }
    [[nodiscard]] bool hasError() const { return kind() == Kind::error; }

    /// The value; only while hasData().
    [[nodiscard]] const T &value() const { return std::get<Data>(m_state).value; }
    /// The value, or null unless hasData().
    [[nodiscard]] const T *valueIf() const
    {
        const auto *d = std::get_if<Data>(&m_state);
        return d ? &d->value : nullptr;
    }
    /// The error text; empty unless hasError().
    [[nodiscard]] QString errorText() const
    {
        const auto *f = std::get_if<Failure>(&m_state);
        return f ? f->text : QString();
    }

private:
    struct Loading {};
    struct Data {
        T value;
    };
    struct Failure {
        QString text;
    };
    template<typename S>
    explicit AsyncState(S s) : m_state(std::move(s)) {}

    std::variant<Loading, Data, Failure> m_state; // index order matches Kind
};

} // namespace tablebee
