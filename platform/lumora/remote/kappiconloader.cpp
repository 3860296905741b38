#include "kappiconloader.h"

#include <vantor/product.h>

#include <QCryptographicHash>
#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QSaveFile>

void KAppIconLoader::setup(const QList<Theme> &themeDirs)
{
    themes = themeDirs;
}

void KAppIconLoader::addIconUrl(const QString &iconName, const QString &url)
{
    addIconUrl(iconName, QStringList{url});
}

void KAppIconLoader::addIconUrl(const QString &iconName, const QStringList &urls)
{
    QStringList &registered = iconUrls[iconName] = urls;
    registered.removeAll({});
}

QIcon KAppIconLoader::getIcon(const QString &iconName, bool fetch)
{
    QIcon icon;
    for (const auto &[dir, suffix] : qAsConst(themes)) {
        if (const QString path = dir + '/' + iconName + '.' + suffix; QFile::exists(path))
            icon.addFile(path);
    }
    for (const QString &url : iconUrls.value(iconName)) {
        if (const QString path = localPathOf(url); QFile::exists(path))
            icon.addFile(path);
        else if (fetch)
            download(iconName, url);
    }
    return icon;
}

QIcon KAppIconLoader::bindIconColor(const QIcon &icon, const QString &value) const
{
    constexpr int kSize = 64;
    QPixmap shape = icon.pixmap(kSize);
    if (shape.isNull())
        return {};
    QPainter painter(&shape);
    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
    painter.fillRect(shape.rect(), QColor(value));
    painter.end();
    return shape;
}

QStringList KAppIconLoader::getIconLocalPath(const QString &iconName) const
{
    QStringList paths;
    for (const QString &url : iconUrls.value(iconName))
        paths << localPathOf(url);
    return paths;
}

QString KAppIconLoader::getIconLocalSaveDir() const
{
    return vantor::dirs::officeHome() + "/icons";
}

QString KAppIconLoader::localPathOf(const QString &url) const
{
    const QByteArray digest = QCryptographicHash::hash(url.toUtf8(), QCryptographicHash::Md5);
    return getIconLocalSaveDir() + '/' + digest.toHex().left(8) + '-' + QUrl(url).fileName();
}

void KAppIconLoader::download(const QString &iconName, const QString &url)
{
    if (downloads.contains({iconName, url}))
        return;
    downloads.insert({iconName, url});

    if (!network)
        network = new QNetworkAccessManager(this);
    QNetworkReply *reply = network->get(QNetworkRequest(url));
    connect(reply, &QNetworkReply::finished, this, [this, reply, iconName, url] {
        reply->deleteLater();
        downloads.remove({iconName, url});
        QSaveFile file(localPathOf(url));
        if (reply->error() == QNetworkReply::NoError && QDir().mkpath(getIconLocalSaveDir())
            && file.open(QIODevice::WriteOnly) && file.write(reply->readAll()) > 0 && file.flush()
            && file.commit())
            emit loadIconFinished(iconName);
    });
}
