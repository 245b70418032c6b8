#include "tools/loopback-http/fake_sntp_server.h"

#include "platform/os/sntp_packet.h"
#include "toolkit/time/clock.h"

#include <QNetworkDatagram>

#include <limits>
#include <stdexcept>

namespace ts {

FakeSntpServer::FakeSntpServer(const QHostAddress& address, QObject* parent) : QObject(parent)
{
    if (!m_socket.bind(address, 0))
        throw std::runtime_error("the SNTP server cannot bind: " + m_socket.errorString().toStdString());
    connect(&m_socket, &QUdpSocket::readyRead, this, &FakeSntpServer::receive);
}

QString FakeSntpServer::address() const
{
    const QHostAddress host = m_socket.localAddress();
    const QString name = host.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("[%1]").arg(host.toString())
                                                                          : host.toString();
    return name + u':' + QString::number(port());
}

void FakeSntpServer::answerNext(Answer answer, int count)
{
    m_special = answer;
    m_specialLeft = count;
}

void FakeSntpServer::answerAlways(Answer answer)
{
    answerNext(answer, std::numeric_limits<int>::max());
}

FakeSntpServer::Answer FakeSntpServer::nextAnswer()
{
    if (m_specialLeft <= 0)
        return Answer::Time;
    --m_specialLeft;
    return m_special;
}

void FakeSntpServer::receive()
{
    while (m_socket.hasPendingDatagrams()) {
        const QNetworkDatagram request = m_socket.receiveDatagram();
        ++m_requests;
        const qint64 networkMs = tk::now().toMSecsSinceEpoch() + m_offset.count();
        std::optional<QByteArray> packet = os::sntp::reply(request.data(), networkMs, networkMs);
        if (!packet)
            continue;
        switch (nextAnswer()) {
        case Answer::Time:
            break;
        case Answer::Silence:
            continue;
        case Answer::Garbled:
            packet = QByteArrayLiteral("\x24garbled");
            break;
        case Answer::WrongMode:
            (*packet)[0] = char((quint8((*packet)[0]) & ~0x7) | 3);
            break;
        case Answer::Refusal:
            (*packet)[1] = 0;
            break;
        case Answer::Stranger:
            (*packet)[31] = char((*packet)[31] ^ 0x5A);
            break;
        }
        m_socket.writeDatagram(request.makeReply(*packet));
    }
}

} // namespace ts
