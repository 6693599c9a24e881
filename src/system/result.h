// Expected failures as values: an error number, its description and the source that raised it.
#pragma once

#include <QString>
#include <optional>
#include <utility>
#include <variant>

namespace plendra {

struct Error
{
    int number = 0;
    QString description;
    QString source;
    // Why, in words a message can add to the classic description ("No space left on device", "it
    // leads outside the project folder"); empty where the description says enough.
    QString reason = {};

    // The reason where there is one, else the description: for a message that names the file itself.
    QString why() const { return reason.isEmpty() ? description : reason; }
    // The description followed by the reason in brackets, for messages that say what happened.
    QString explained() const
    {
        return reason.isEmpty() ? description : QStringLiteral("%1 (%2)").arg(description, reason);
    }
};

// Common errors with their classic numbers and texts, which message boxes show as they are.
namespace errors {
inline Error invalidCall()
{
    return {5, QStringLiteral("Invalid procedure call or argument"), {}};
}
inline Error overflow()
{
    return {6, QStringLiteral("Overflow"), {}};
}
inline Error typeMismatch()
{
    return {13, QStringLiteral("Type mismatch"), {}};
}
inline Error badFileName()
{
    return {52, QStringLiteral("Bad file name or number"), {}};
}
inline Error fileNotFound()
{
    return {53, QStringLiteral("File not found"), {}};
}
inline Error fileAlreadyExists()
{
    return {58, QStringLiteral("File already exists"), {}};
}
inline Error diskFull()
{
    return {61, QStringLiteral("Disk full"), {}};
}
inline Error inputPastEnd()
{
    return {62, QStringLiteral("Input past end of file"), {}};
}
inline Error permissionDenied()
{
    return {70, QStringLiteral("Permission denied"), {}};
}
inline Error pathFileAccess()
{
    return {75, QStringLiteral("Path/File access error"), {}};
}
// A path the resolver refused: a link on the way leads out of the project folder, or to nothing.
inline Error leadsOutOfProject()
{
    Error error = pathFileAccess();
    error.reason = QStringLiteral("a link on the way leads out of the project folder, or to nothing");
    return error;
}
inline Error pathNotFound()
{
    return {76, QStringLiteral("Path not found"), {}};
}
inline Error invalidProperty(const QString &source = {})
{
    return {380, QStringLiteral("Invalid property value"), source};
}
inline Error illegalProperty(const QString &source = {})
{
    return {380, QStringLiteral("Illegal Property Value"), source};
}
inline Error invalidPicture()
{
    return {481, QStringLiteral("Invalid picture"), {}};
}
} // namespace errors

// A value or the error that kept it from being made. Built implicitly from either, so a function
// returns `value` or `errors::overflow()` alike.
template <typename T> class [[nodiscard]] Result
{
public:
    Result(T value) : m_v(std::in_place_index<0>, std::move(value)) {}
    Result(Error error) : m_v(std::in_place_index<1>, std::move(error)) {}

    bool ok() const { return m_v.index() == 0; }
    explicit operator bool() const { return ok(); }
    T &value() { return std::get<0>(m_v); }
    const T &value() const { return std::get<0>(m_v); }
    T valueOr(T fallback) const { return ok() ? std::get<0>(m_v) : std::move(fallback); }
    const Error &error() const { return std::get<1>(m_v); }
    std::optional<T> toOptional() const { return ok() ? std::optional<T>(std::get<0>(m_v)) : std::nullopt; }

private:
    std::variant<T, Error> m_v;
};

// Success or an error, for operations that return nothing.
template <> class [[nodiscard]] Result<void>
{
public:
    Result() = default;
    Result(Error error) : m_error(std::move(error)) {}

    bool ok() const { return !m_error; }
    explicit operator bool() const { return ok(); }
    const Error &error() const { return *m_error; }

private:
    std::optional<Error> m_error;
};

using Status = Result<void>;

} // namespace plendra
