#include "translators.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

namespace vantor {

void KAppTranslators::installTranslation(const QString &dir, const QStringList &files,
                                         const QString &owner)
{
    uninstallTranslation(dir, owner);
    for (const QString &file : files) {
        for (const QString &language : {QLocale().name(), QString("."), QString("en_US")}) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file, QDir(dir).filePath(language))) {
                QCoreApplication::installTranslator(translator.get());
                installed.emplace(std::pair(dir, owner), std::move(translator));
                break;
            }
        }
    }
}

void KAppTranslators::uninstallTranslation(const QString &dir, const QString &owner)
{
    installed.erase({dir, owner});
}

} // namespace vantor
