#pragma once

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QSet>

class QNetworkAccessManager;

/// Finds icons by name, in the theme folders or at the URLs registered for them.
/// Owned by the application; GUI thread.
class KAppIconLoader : public QObject
{
    Q_OBJECT

public:
    /// A folder of icons and the suffix of its files.
    using Theme = QPair<QString, QString>;

    void setup(const QList<Theme> &themeDirs);

    void addIconUrl(const QString &iconName, const QString &url);
    void addIconUrl(const QString &iconName, const QStringList &urls);

    /// The icon as far as it is at hand. With `fetch`, what is missing is downloaded, and
    /// loadIconFinished() tells of each file that arrives.
    QIcon getIcon(const QString &iconName, bool fetch);
    /// The shape of `icon` in the colour `value`.
    QIcon bindIconColor(const QIcon &icon, const QString &value) const;

    /// Where the files of the icon's URLs are kept once they are downloaded.
    QStringList getIconLocalPath(const QString &iconName) const;
    QString getIconLocalSaveDir() const;

signals:
    void loadIconFinished(const QString &iconName);

private:
    QString localPathOf(const QString &url) const;
    void download(const QString &iconName, const QString &url);

    QList<Theme> themes;
    QHash<QString, QStringList> iconUrls;
    QSet<QPair<QString, QString>> downloads;
    QNetworkAccessManager *network = nullptr;
};
