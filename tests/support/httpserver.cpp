#include "support/httpserver.h"

#include <QTcpSocket>

HttpServer::HttpServer(Handler handler) : handler(std::move(handler))
{
    if (!server.listen(QHostAddress::LocalHost))
        qFatal("Cannot listen on loopback");
    QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
        while (QTcpSocket *socket = server.nextPendingConnection()) {
            QObject::connect(socket, &QIODevice::readyRead, socket,
                             [this, socket] { readRequest(socket); });
        }
    });
}

QByteArray HttpServer::response(const QByteArray &body, int status, const QByteArrayList &headers)
{
    QByteArrayList lines{"HTTP/1.1 " + QByteArray::number(status) + " Status", "Connection: close",
                         "Content-Length: " + QByteArray::number(body.size())};
    return (lines + headers).join("\r\n") + "\r\n\r\n" + body;
}

QString HttpServer::url(const QString &path) const
{
    return "http://127.0.0.1:" + QString::number(server.serverPort()) + path;
}

bool HttpServer::isConnected(int index) const
{
    return sockets[index]->state() == QAbstractSocket::ConnectedState;
}

void HttpServer::answer(int index, const QByteArray &bytes)
{
    if (!isConnected(index))
        return;
    sockets[index]->write(bytes);
    sockets[index]->disconnectFromHost();
}

void HttpServer::readRequest(QTcpSocket *socket)
{
    const QByteArray received = socket->peek(socket->bytesAvailable());
    const int headEnd = received.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;

    const QByteArrayList lines = received.left(headEnd).split('\n');
    const QByteArrayList start = lines.first().split(' ');
    Request request{start.value(0), start.value(1), {}, received.mid(headEnd + 4)};
    for (const QByteArray &line : lines.mid(1)) {
        const int colon = line.indexOf(':');
        request.headers.insert(line.left(colon).toLower(), line.mid(colon + 1).trimmed());
    }
    if (request.body.size() < request.headers.value("content-length").toInt())
        return;

    socket->skip(received.size());
    requests << request;
    sockets << socket;
    if (const QByteArray bytes = handler ? handler(request) : QByteArray(); !bytes.isEmpty())
        answer(requests.size() - 1, bytes);
}
