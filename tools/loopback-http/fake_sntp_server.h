#pragma once

#include <QHostAddress>
#include <QObject>
#include <QUdpSocket>

#include <chrono>

namespace ts {

// An SNTP server on a loopback UDP port, for the tests and the local
// platform. It answers each client request with the process clock
// (tk::now()) moved by `offset`, or in the way the test asked for.
class FakeSntpServer final : public QObject {
    Q_OBJECT

public:
    enum class Answer {
        Time,
        // No answer at all.
        Silence,
        // A few bytes that are no packet.
        Garbled,
        // A well-formed packet in client mode instead of server mode.
        WrongMode,
        // Stratum 0: the server refuses to give its time.
        Refusal,
        // A server answer whose originate time is not the request's.
        Stranger,
    };

    explicit FakeSntpServer(const QHostAddress& address = QHostAddress(QHostAddress::LocalHost),
                            QObject* parent = nullptr);
    Q_DISABLE_COPY_MOVE(FakeSntpServer)

    [[nodiscard]] quint16 port() const { return m_socket.localPort(); }
    // "127.0.0.1:port", as the app's setting names a server.
    [[nodiscard]] QString address() const;

    // Network time minus the process clock.
    void setOffset(std::chrono::milliseconds offset) { m_offset = offset; }
    // How the next `count` requests are answered; later ones get the time.
    void answerNext(Answer answer, int count = 1);
    // How every request is answered from now on.
    void answerAlways(Answer answer);
    [[nodiscard]] int requests() const { return m_requests; }

private:
    void receive();
    [[nodiscard]] Answer nextAnswer();

    QUdpSocket m_socket;
    std::chrono::milliseconds m_offset{0};
    Answer m_special = Answer::Time;
    int m_specialLeft = 0;
    int m_requests = 0;
};

} // namespace ts
