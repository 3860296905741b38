#include "ashlock.h"

#include <QUrl>

namespace vantor::ashlock {

bool KProcess::checkUrl(const QString &url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty()
           && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

} // namespace vantor::ashlock
