#pragma once

#include <QStringList>
#include <QTranslator>

#include <map>
#include <memory>

namespace vantor {

/// The translation files that the process has installed. Owned by the application; GUI thread.
class KAppTranslators
{
public:
    /// Each file is looked for in `dir`/<locale>, then in `dir`, then in `dir`/en_US.
    void installTranslation(const QString &dir, const QStringList &files,
                            const QString &owner = {});
    void uninstallTranslation(const QString &dir, const QString &owner = {});

private:
    std::multimap<std::pair<QString, QString>, std::unique_ptr<QTranslator>> installed;
};

} // namespace vantor
