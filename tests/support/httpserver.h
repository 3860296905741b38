#pragma once

#include <QTcpServer>

#include <functional>

class QTcpSocket;

/// A real HTTP server on loopback, which runs on the test's event loop.
class HttpServer
{
public:
    struct Request
    {
        QByteArray verb;
        QByteArray target;
        /// By lower-case name.
        QMap<QByteArray, QByteArray> headers;
        QByteArray body;
    };

    /// Gives the bytes to send before the connection is closed; empty to leave it unanswered.
    using Handler = std::function<QByteArray(const Request &request)>;

    explicit HttpServer(Handler handler = {});

    /// A whole response. Each of `headers` is a line such as "Set-Cookie: a=1".
    static QByteArray response(const QByteArray &body, int status = 200,
                               const QByteArrayList &headers = {});

    QString url(const QString &path = {}) const;
    /// Answers a request that was left unanswered, by its index in `requests`.
    void answer(int index, const QByteArray &bytes);
    /// Whether an answer to that request could still be sent.
    bool isConnected(int index) const;

    Handler handler;
    QList<Request> requests;

private:
    void readRequest(QTcpSocket *socket);

    QTcpServer server;
    QList<QTcpSocket *> sockets;
};
