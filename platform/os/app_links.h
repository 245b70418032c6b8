#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

class QLocalServer;
class QLocalSocket;

namespace os {

// The app's links on this desktop: the link a start was given on its command
// line, and the links later starts hand to the instance already running.
//
// Hand-over: the running instance listens on a local socket that only its
// user can reach; a later start connects, sends one link (its encoded form
// and a line feed) and ends. A connection that sends anything but a link of
// the app (parseAppLink), sends more than a link may take, or takes longer
// than a few seconds is dropped unread.

// Where the running instance listens: one name per user, in the user's
// runtime folder when the desktop has one.
[[nodiscard]] QString defaultLinkServerName();

class AppLinks final : public QObject {
    Q_OBJECT

public:
    // `arguments`: the start's command line, program first. `serverName`:
    // where later starts hand their links over.
    AppLinks(QStringList arguments, QString serverName, QObject* parent = nullptr);
    ~AppLinks() override;
    Q_DISABLE_COPY_MOVE(AppLinks)

    // The link this start was given, if any.
    [[nodiscard]] std::optional<QUrl> initialLink() const;

    // Starts taking links from later starts (a no-op once listening); each
    // arrives as linkReceived. A socket left behind by an instance that has
    // ended is replaced. Throws std::runtime_error when the socket cannot be
    // made, or another instance already listens on it.
    void listen();

Q_SIGNALS:
    void linkReceived(const QUrl& link);

private:
    void acceptConnections();
    void readLink(QLocalSocket& connection);

    QStringList m_arguments;
    QString m_serverName;
    QLocalServer* m_server;
};

// For the program's main, once the application object exists and before any
// window opens: when `arguments` carry a link of the app and an instance
// listens on `serverName`, hands the link to it and returns true, and this
// start should end. Otherwise false: this start goes on as the app. Waits at
// most about a second for the running instance.
[[nodiscard]] bool handOverStartLink(const QStringList& arguments, const QString& serverName = defaultLinkServerName());

} // namespace os
