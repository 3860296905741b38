#include "ashlock.h"

#include "product.h"

#include <QProcess>
#include <QUrl>

namespace vantor::ashlock {

bool KProcess::checkUrl(const QString &url)
{
    const QUrl parsed(url);
    return parsed.isValid() && !parsed.host().isEmpty()
           && (parsed.scheme() == "http" || parsed.scheme() == "https");
}

bool KProcess::StartDetach(const QString &program, const QStringList &arguments,
                           const QString &directory, qint64 *processId)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORVANE_HOME", dirs::officeHome());

    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(directory);
    process.setProcessEnvironment(environment);
    return process.startDetached(processId);
}

} // namespace vantor::ashlock
