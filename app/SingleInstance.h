#pragma once

#include "StartRequest.h"

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// Keeps the program to one window per user and display: the first start listens on a local socket, a
// later start hands its request over through it and ends.
class TSingleInstance : public QObject {
    Q_OBJECT

public:
    enum class TClaim {
        HandedOver,  // a running window took the request: this start ends here
        Listening,   // this start is the window, and hears later starts
        Alone,       // this start is the window, but later starts cannot reach it
    };

    explicit TSingleInstance(QObject* parent = nullptr);
    ~TSingleInstance() override;

    // Hands `request` to the window listening at `socketPath`; if none listens there (a socket file left
    // by a window that was killed counts as none), listens there itself. Two starts at the same moment
    // are put in turn by a lock file beside the socket. An empty path gives Alone.
    TClaim Claim(const QString& socketPath, TStartRequest request);

Q_SIGNALS:
    // A later start asked for `request`.
    void RequestReceived(TStartRequest request);

private:
    void TakeConnections();
    void ReadHandOver(QLocalSocket* peer);

    QLocalServer* server;
};
