#include "SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

namespace {

// How long a start waits for the running window's socket, and for the lock of a start beside it.
constexpr int ConnectLimitMs = 2000;
constexpr int LockLimitMs = 5000;

enum class THandOver { Taken, NoneListens, Unknown };

THandOver HandOver(const QString& socketPath, TStartRequest request)
{
    QLocalSocket socket;
    socket.connectToServer(socketPath, QIODevice::WriteOnly);
    if (!socket.waitForConnected(ConnectLimitMs)) {
        // Only a refused connection or a missing file says for sure that no window listens; a window that
        // is slow to accept still owns its socket.
        const auto error = socket.error();
        return error == QLocalSocket::ConnectionRefusedError || error == QLocalSocket::ServerNotFoundError
                   ? THandOver::NoneListens
                   : THandOver::Unknown;
    }
    // The message waits in the socket until the window reads it, also while it is busy translating.
    socket.write(HandOverMessage(request));
    const bool written = socket.waitForBytesWritten(ConnectLimitMs) || socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(ConnectLimitMs);
    return written ? THandOver::Taken : THandOver::Unknown;
}

} // namespace

TSingleInstance::TSingleInstance(QObject* parent) : QObject(parent), server(new QLocalServer(this))
{
    connect(server, &QLocalServer::newConnection, this, &TSingleInstance::TakeConnections);
}

TSingleInstance::~TSingleInstance() = default;

TSingleInstance::TClaim TSingleInstance::Claim(const QString& socketPath, TStartRequest request)
{
    if (socketPath.isEmpty())
        return TClaim::Alone;
    QLockFile lock(socketPath + QStringLiteral(".lock"));
    if (!lock.tryLock(LockLimitMs))
        return TClaim::Alone;
    switch (HandOver(socketPath, request)) {
    case THandOver::Taken:
        return TClaim::HandedOver;
    case THandOver::Unknown:
        return TClaim::Alone;
    case THandOver::NoneListens:
        break;
    }
    QLocalServer::removeServer(socketPath);
    return server->listen(socketPath) ? TClaim::Listening : TClaim::Alone;
}

void TSingleInstance::TakeConnections()
{
    while (QLocalSocket* peer = server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { ReadHandOver(peer); });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        // A start that wrote and left before the connection was taken has its line waiting already.
        ReadHandOver(peer);
    }
}

void TSingleInstance::ReadHandOver(QLocalSocket* peer)
{
    if (!peer->canReadLine()) {
        if (peer->bytesAvailable() >= MaxHandOverMessageBytes)
            peer->abort();
        return;
    }
    const QByteArray line = peer->readLine(MaxHandOverMessageBytes + 1);
    // One request per start: the connection has done its work.
    peer->disconnect(this);
    peer->abort();
    peer->deleteLater();
    if (const auto request = ParseHandOverMessage(line))
        Q_EMIT RequestReceived(*request);
}
