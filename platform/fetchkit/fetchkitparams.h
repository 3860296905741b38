#pragma once

#include <QList>
#include <QPair>
#include <QString>

enum Operation : int { Download = 2, Post, Put, Get, Delete };

enum class Priority { Low, Normal, High };

namespace http {

/// A name and a value.
using Header = QPair<QString, QString>;

} // namespace http

/// Describes one HTTP exchange.
class FetchkitParams
{
public:
    void setUrl(const QString &text) { url = text; }
    void setOperation(Operation value) { operation = value; }
    void setPriority(Priority value) { priority = value; }
    /// Without it, only plain HTTP is spoken. With it, certificates are always checked.
    void setEnableSSL(bool enable) { sslEnabled = enable; }
    /// Replaces an earlier value of the same name, in any letter case.
    void setHeader(const QString &name, const QString &value) { headers.append({name, value}); }
    void setUploadData(const QByteArray &data) { uploadData = data; }
    /// The file that a Download is written to. One that fails leaves the file as it was.
    void setSavePath(const QString &path) { savePath = path; }

private:
    friend class FetchkitTask;

    QString url;
    Operation operation = Operation::Download;
    Priority priority = Priority::Normal;
    bool sslEnabled = false;
    QList<http::Header> headers;
    QByteArray uploadData;
    QString savePath;
};
