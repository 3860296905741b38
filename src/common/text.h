#pragma once

#include <QString>
#include <QUuid>

#include <type_traits>

namespace detail {

template <class T>
QString argumentText(const T &value)
{
    if constexpr (std::is_floating_point_v<T>)
        return QString::number(value);
    else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
        return QString::number(qint64(value));
    else
        return value;
}

} // namespace detail

/// Fills the placeholders %1, %2, ... in one pass, so that a "%2" inside a value stays as it is.
/// Takes texts and numbers; a bool is written as 1 or 0.
template <class... Args>
QString fill(const QString &pattern, const Args &...args)
{
    if constexpr (sizeof...(args) == 0)
        return pattern;
    else
        return pattern.arg(detail::argumentText(args)...);
}

inline bool equalsIgnoringCase(const QString &text, const char *latin1)
{
    return text.compare(QLatin1String(latin1), Qt::CaseInsensitive) == 0;
}

/// A new id for a request, a task or a session: a UUID in braces.
inline QString newRequestId()
{
    return QUuid::createUuid().toString();
}
